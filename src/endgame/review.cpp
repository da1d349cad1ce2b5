#include "endgame/review.h"

#include <cctype>

#include "board/board.h"
#include "scoring/boardcheck.h"
#include "scoring/move_record.h"

namespace {

// A copy of a turn's start to try placements on, and the record the scoring
// writes the words into.
struct Trial {
  Position position;
  MoveRecord record;

  explicit Trial(const Position& start) : position(start) { record.reset(); }

  // The points of `letter` on the empty cell (c, r); the words stay in the
  // record, and the cell is empty again afterwards.
  int points(int c, int r, char letter, const WordScoring& rules) {
    // Counts back to 0: the words and positions of the last trial are written over, not freed.
    record.playscore = 0;
    record.scorewordcounter = 0;
    record.lettercount.fill(0);
    Board& b = position.board;
    b.letters(c, r) = letter;
    b.owners(c, r) = kOwnerPlayer;
    score_player_tile(position, rules, record, c, r);
    b.letters(c, r) = kEmptyCell;
    b.owners(c, r) = kOwnerEmpty;
    return static_cast<int>(record.playscore);
  }

  std::vector<std::string> words() const {
    return {record.scoreword.begin() + 1, record.scoreword.begin() + 1 + record.scorewordcounter};
  }
};

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Every window of two or more cells through (c, r) holds one of its eight
// neighbours, so a tile with no tile of the player beside it completes nothing.
bool beside_a_player_tile(const Grid<char>& letters, int c, int r) {
  for (int dc = -1; dc <= 1; ++dc)
    for (int dr = -1; dr <= 1; ++dr) {
      if ((dc != 0 || dr != 0) && letters.contains(c + dc, r + dr)) {
        const char n = letters(c + dc, r + dr);
        if (n >= 'A' && n <= 'Z') return true;
      }
    }
  return false;
}

}  // namespace

ReviewPlacement score_player_placement(const Position& start, int c, int r, char letter, const WordScoring& rules) {
  ReviewPlacement p;
  const Grid<char>& letters = start.board.letters;
  if (!letters.contains(c, r) || letters(c, r) != kEmptyCell) return p;
  Trial trial(start);
  p.x = c;
  p.y = r;
  p.letter = upper(letter);
  p.points = trial.points(c, r, p.letter, rules);
  p.words = trial.words();
  return p;
}

ReviewPlacement best_player_placement(const Position& start, char front, char back, const WordScoring& rules) {
  Trial trial(start);
  const Grid<char>& letters = start.board.letters;
  ReviewPlacement best;
  const char faces[2] = {upper(front), upper(back)};
  for (int r = 0; r < letters.rows(); ++r) {
    for (int c = 0; c < letters.columns(); ++c) {
      if (letters(c, r) != kEmptyCell) continue;
      const bool can_score = beside_a_player_tile(letters, c, r);
      for (char face : faces) {
        const int points = can_score ? trial.points(c, r, face, rules) : 0;
        if (best.placed() && points <= best.points) continue;
        best.x = c;
        best.y = r;
        best.letter = face;
        best.points = points;
        best.words = can_score ? trial.words() : std::vector<std::string>{};
      }
    }
  }
  return best;
}

MatchReview review_turns(const std::vector<TurnStart>& starts, const WordScoring& rules) {
  MatchReview review;
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
    const Position& now = starts[k].position;
    const Grid<char>& next = starts[k + 1].position.board.letters;
    ReviewTurn t;
    t.turn = static_cast<int>(k) + 1;
    t.board = now.board.letters;
    t.owners = now.board.owners;
    t.front = upper(starts[k].front);
    t.back = upper(starts[k].back);
    // The player's tile of the turn: the cell that was empty and holds an upper-case letter after it.
    for (int r = 0; r < t.board.rows() && !t.played.placed(); ++r)
      for (int c = 0; c < t.board.columns() && !t.played.placed(); ++c) {
        if (t.board(c, r) != kEmptyCell || !next.contains(c, r)) continue;
        const char after = next(c, r);
        if (after >= 'A' && after <= 'Z') t.played = score_player_placement(now, c, r, after, rules);
      }
    t.best = best_player_placement(now, t.front, t.back, rules);
    if (t.played.placed() && t.played.points >= t.best.points) t.best = t.played;
    review.scored += t.played.points;
    review.possible += t.best.points;
    if (t.best_found()) ++review.best_moves;
    if (t.missed() > 0 &&
        (review.biggest_miss < 0 || t.missed() > review.turns[static_cast<std::size_t>(review.biggest_miss)].missed()))
      review.biggest_miss = static_cast<int>(review.turns.size());
    review.turns.push_back(std::move(t));
  }
  return review;
}

Grid<char> final_letters(const Position& end) { return end.board.letters; }
