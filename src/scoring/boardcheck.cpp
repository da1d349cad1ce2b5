#include "scoring/boardcheck.h"

#include "scoring/move_record.h"
#include "scoring/window_words.h"
#include "scoring/windows.h"

namespace {
// The player's tiles are the upper-case letters of board.
void check_cells(Position& p, const WordScoring& rules, MoveRecord& record, const WindowCell* cells, int length) {
  score_window_words(p.board.letters, Side::Player, cells, length, rules.lexicon, rules.centres,
                     WordTarget{record, p.score});
}
}  // namespace

PlayerCheck score_player_tile(Position& p, const WordScoring& rules, MoveRecord& record, int c, int r) {
  PlayerCheck check;
  walk_windows(
      c, r, rules.two_letter_words,
      [&](const Window& w) { check_cells(p, rules, record, w.cells.data(), w.length); },
      [&](int) {
        // A line counts when its three- to five-letter windows raised the move's points.
        if (record.playscore > check.points_at_last_scoring_line) {
          ++check.scoring_lines;
          check.points_at_last_scoring_line = record.playscore;
        }
      });
  return check;
}
