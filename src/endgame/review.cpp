#include "endgame/review.h"

#include <cctype>

#include "board/board.h"
#include "scoring/move_record.h"
#include "scoring/window_words.h"
#include "scoring/windows.h"
#include "startup/display.h"

namespace {

// Where the check puts its words: the screen points it records are not used
// here, so a board of the right size at the design's default geometry serves.
struct CheckPlace {
  Board geometry;
  Display display;
  MoveRecord record;
  double total = 0;

  explicit CheckPlace(int ns) {
    geometry.ns = ns;
    geometry.squaresize = 1080.0 / ns;
    record.reset();
  }
};

// The points of the tile at (c, r), which is already on `letters`; the words
// stay in place.record.
int check_points(CheckPlace& place, const Grid<char>& letters, int c, int r, const Lexicon& lex, bool two_letter) {
  // Counts back to 0: the words and positions of the last check are written over, not freed.
  place.record.playscore = 0;
  place.record.scorewordcounter = 0;
  place.record.lettercount.fill(0);
  walk_windows(c, r, two_letter, [&](const Window& w) {
    score_window_words(letters, Side::Player, w.cells.data(), w.length, lex, place.geometry, place.display,
                       WordTarget{place.record, place.total});
  });
  return static_cast<int>(place.record.playscore);
}

std::vector<std::string> words_of(const MoveRecord& m) {
  return {m.scoreword.begin() + 1, m.scoreword.begin() + 1 + m.scorewordcounter};
}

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

ReviewPlacement score_player_placement(Grid<char>& letters, int c, int r, char letter, const Lexicon& lex,
                                       bool two_letter) {
  ReviewPlacement p;
  if (!letters.contains(c, r) || letters(c, r) != kEmptyCell) return p;
  CheckPlace place(letters.columns());
  p.x = c;
  p.y = r;
  p.letter = upper(letter);
  letters(c, r) = p.letter;
  p.points = check_points(place, letters, c, r, lex, two_letter);
  letters(c, r) = kEmptyCell;
  p.words = words_of(place.record);
  return p;
}

ReviewPlacement best_player_placement(const Grid<char>& letters, char front, char back, const Lexicon& lex,
                                      bool two_letter) {
  Grid<char> work = letters;
  CheckPlace place(work.columns());
  ReviewPlacement best;
  const char faces[2] = {upper(front), upper(back)};
  for (int r = 0; r < work.rows(); ++r) {
    for (int c = 0; c < work.columns(); ++c) {
      if (work(c, r) != kEmptyCell) continue;
      const bool can_score = beside_a_player_tile(work, c, r);
      for (char face : faces) {
        int points = 0;
        if (can_score) {
          work(c, r) = face;
          points = check_points(place, work, c, r, lex, two_letter);
          work(c, r) = kEmptyCell;
        }
        if (best.placed() && points <= best.points) continue;
        best.x = c;
        best.y = r;
        best.letter = face;
        best.points = points;
        best.words = can_score ? words_of(place.record) : std::vector<std::string>{};
      }
    }
  }
  return best;
}

MatchReview review_turns(const std::vector<TurnStart>& starts, const Lexicon& lex, bool two_letter) {
  MatchReview review;
  for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
    const TurnStart& now = starts[k];
    const Grid<char>& next = starts[k + 1].board;
    ReviewTurn t;
    t.turn = static_cast<int>(k) + 1;
    t.board = now.board;
    t.owners = now.owners;
    t.front = upper(now.front);
    t.back = upper(now.back);
    // The player's tile of the turn: the cell that was empty and holds an upper-case letter after it.
    for (int r = 0; r < now.board.rows() && !t.played.placed(); ++r)
      for (int c = 0; c < now.board.columns() && !t.played.placed(); ++c) {
        if (now.board(c, r) != kEmptyCell || !next.contains(c, r)) continue;
        const char after = next(c, r);
        if (after >= 'A' && after <= 'Z') {
          Grid<char> work = now.board;
          t.played = score_player_placement(work, c, r, after, lex, two_letter);
        }
      }
    t.best = best_player_placement(now.board, t.front, t.back, lex, two_letter);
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
