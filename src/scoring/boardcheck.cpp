#include "scoring/boardcheck.h"

#include "scoring/window_words.h"
#include "scoring/windows.h"
#include "startup/board_geometry.h"
#include "startup/game_state.h"

namespace {
// The player's tiles are the upper-case letters of board.
void check_cells(Position& p, const WordScoring& rules, MoveRecord& record, const WindowCell* cells, int length) {
  score_window_words(p.board.board, Side::Player, cells, length, rules.lexicon, rules.centres,
                     WordTarget{record, p.score});
}
void check_cells(GameState& s, const WindowCell* cells, int length) {
  check_cells(s.position, WordScoring{s.lexicon, s.settings.score_2_letter_words == 1,
                                      cell_centres(s.position.board, s.display)},
              s.player, cells, length);
}
}  // namespace

PlayerCheck score_player_tile(Position& p, const WordScoring& rules, MoveRecord& record, int c, int r) {
  PlayerCheck check;
  walk_windows(
      c, r, rules.two_letter_words,
      [&](const Window& w) { check_cells(p, rules, record, w.cells.data(), w.length); },
      [&](int) {
        // A line counts when its three- to five-letter windows raised the move's points.
        if (record.playscore > check.p_direction_check) {
          ++check.p_direction;
          check.p_direction_check = record.playscore;
        }
      });
  return check;
}

void Checkword2(GameState& s, int x1, int y1, int x2, int y2) {
  const WindowCell cells[] = {{x1, y1}, {x2, y2}};
  check_cells(s, cells, 2);
}
void Checkword3(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3) {
  const WindowCell cells[] = {{x1, y1}, {x2, y2}, {x3, y3}};
  check_cells(s, cells, 3);
}
void Checkword4(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const WindowCell cells[] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  check_cells(s, cells, 4);
}
void Checkword5(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int x5, int y5) {
  const WindowCell cells[] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, {x5, y5}};
  check_cells(s, cells, 5);
}
