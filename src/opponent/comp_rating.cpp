#include "opponent/comp_rating.h"

#include <array>

#include "board/position.h"
#include "opponent/cell_findings.h"
#include "opponent/computer_scratch.h"
#include "opponent/computer_turn.h"
#include "opponent/rating_events.h"
#include "scoring/windows.h"

RatingView make_rating_view(const ComputerTurn& turn) {
  RatingView v;
  const Board& b = turn.position.board;
  v.ns = b.cells_per_side;
  v.letters = turn.scratch.trial_letters.cells().data();
  v.owners = b.owners.cells().data();
  v.two_letter = turn.scoring.two_letter_words;
  const TableSelection& t = turn.tables;
  const Lexicon& lex = turn.scoring.lexicon;
  v.words = t.own_words;
  v.own = t.own_threats;
  v.player = {nullptr, nullptr, &lex.threats[2], &lex.threats[3], &lex.threats[4], &lex.threats[5]};
  return v;
}

namespace {

// One window read straight from the trial letters and owners.
template <int L>
void examine(const RatingView& v, AiState& ai, const WindowCell* cells, int line) {
  char letters[L];
  int sum = 0;
  for (int i = 0; i < L; ++i) {
    const WindowCell& k = cells[i];
    if (k.c >= 0 && k.r >= 0 && k.c < v.ns && k.r < v.ns) {
      letters[i] = v.letters[k.c * v.ns + k.r];
      sum += v.owners[k.c * v.ns + k.r];
    } else {
      letters[i] = kOffBoardLetter;
      sum += kOwnerOffBoard;
    }
  }
  RatingEvent e;
  if (window_event<L>(v, sum, letters, line, e)) apply_event(ai, e);
}

}  // namespace

void examine_window(const RatingView& v, AiState& ai, const WindowCell* cells, int length, int line) {
  switch (length) {
    case 2: examine<2>(v, ai, cells, line); break;
    case 3: examine<3>(v, ai, cells, line); break;
    case 4: examine<4>(v, ai, cells, line); break;
    case 5: examine<5>(v, ai, cells, line); break;
    default: break;
  }
}

namespace {

}  // namespace

double rate_face(AiState& ai, double defense) {
  // Lines with a strong tally multiply the threat; none still counts as one.
  int n = 0;
  for (std::size_t i = 0; i < 4; ++i)
    if (ai.own_threat_by_line[i] >= 3) ++n;
  if (n == 0) n = 1;
  // Leaving open a cell that would finish the computer's own words costs
  // their weight twice, unless this face scores more than that here and now.
  const double e = ai.face_points > ai.own_threat_when_empty ? 0 : ai.own_threat_when_empty;
  ai.threat_rating = ai.own_threat * 0.75 * (n * 0.8) - 2 * e;
  ai.face_rating = 1.5 * ai.face_points + ai.threat_rating + ai.player_threat * defense;
  return ai.face_rating;
}

void examine_windows_through(const ComputerTurn& turn, int x, int y) {
  const RatingView v = make_rating_view(turn);
  AiState& ai = turn.ai;
  walk_windows(x, y, v.two_letter, [&](const Window& w) {
    // The line whose windows are examined; two-cell windows belong to none.
    ai.current_line = w.length == 2 ? 4 : w.line;
    examine_window(v, ai, w.cells.data(), w.length, ai.current_line);
  });
}

namespace {

// Where a cell's three passes get their additions from: the trial board
// itself, pass by pass, or the one walk over the padded board.
struct TrialPasses {
  const ComputerTurn& turn;
  void empty_pass(int x, int y) { examine_windows_through(turn, x, y); }
  void face_pass(int x, int y, int face) {
    turn.scratch.trial_letters(x, y) = turn.ai.tile.face(face);
    turn.position.board.owners(x, y) = kOwnerComputer;
    examine_windows_through(turn, x, y);
  }
  void done(int x, int y) {
    turn.scratch.trial_letters(x, y) = kEmptyCell;
    turn.position.board.owners(x, y) = kOwnerEmpty;
  }
};

struct FoundPasses {
  const ComputerTurn& turn;
  PaddedBoard& padded;
  const RatingView& view;
  CellFindings found;
  void empty_pass(int x, int y) {
    find_cell_events(view, padded, x, y, turn.ai.tile.front, turn.ai.tile.back, found);
    replay_pass(turn.ai, found, CellFindings::kEmptyPass);
  }
  void face_pass(int, int, int face) {
    replay_pass(turn.ai, found, face == 1 ? CellFindings::kFrontPass : CellFindings::kBackPass);
  }
  void done(int x, int y) {
    turn.position.board.owners(x, y) = kOwnerEmpty;
    padded.set_owner(x, y, kOwnerEmpty);
  }
};

// Rates every empty cell: the empty pass, face 1, face 2, with the
// accumulators cleared exactly between them as the rating needs.
template <class Passes>
void rate_empty_cells(const ComputerTurn& turn, Passes& passes) {
  const Board& b = turn.position.board;
  ComputerScratch& g = turn.scratch;
  AiState& ai = turn.ai;
  const int ns = b.cells_per_side;
  const double defense = turn.defense;
  for (int x = 0; x < ns; ++x) {
    for (int y = 0; y < ns; ++y) {
      if (b.letters(x, y) != kEmptyCell) continue;

      // The cell left empty: the unfinished words whose missing letter it is.
      ai.in_empty_pass = true;
      passes.empty_pass(x, y);
      ai.in_empty_pass = false;
      g.weighted_player_threats(x, y) = ai.player_threat * defense;
      g.threats_when_empty(x, y) = ai.own_threat_when_empty;

      // Face 1 on the cell as the computer's. own_threat and the line
      // tallies still hold the empty pass's weights, so this face is
      // credited with them; face 2 is not.
      passes.face_pass(x, y, 1);
      g.front_points(x, y) = ai.face_points;
      g.front_threats(x, y) = ai.own_threat;
      const double rating1 = rate_face(ai, defense);
      g.front_ratings(x, y) = rating1;
      g.both_ratings(x, y) = rating1;
      ai.clear_face_accumulators();

      // Face 2.
      passes.face_pass(x, y, 2);
      g.back_points(x, y) = ai.face_points;
      g.back_threats(x, y) = ai.own_threat;
      const double rating2 = rate_face(ai, defense);
      g.back_ratings(x, y) = rating2;
      g.both_ratings(x, y + ns) = rating2;

      // The cell is empty again; an owner left unrecorded by a resumed match
      // becomes 20 here, before the cells after it are rated.
      passes.done(x, y);
      ai.clear_cell_accumulators();
    }
  }
}

}  // namespace

void evaluate_board_by_passes(const ComputerTurn& turn) {
  turn.scratch.trial_letters = turn.position.board.letters;
  turn.ai.clear_cell_accumulators();
  TrialPasses passes{turn};
  rate_empty_cells(turn, passes);
}

void evaluate_board(const ComputerTurn& turn) {
  turn.scratch.trial_letters = turn.position.board.letters;
  turn.ai.clear_cell_accumulators();
  const RatingView view = make_rating_view(turn);  // after the copy: it points into the trial letters
  PaddedBoard padded;
  if (!padded.fill(view)) {
    TrialPasses passes{turn};
    rate_empty_cells(turn, passes);
    return;
  }
  // The three passes' windows are read in one walk per cell; their
  // additions go to the accumulators pass by pass, as if each pass had read
  // the trial board itself.
  FoundPasses passes{turn, padded, view, {}};
  rate_empty_cells(turn, passes);
}
