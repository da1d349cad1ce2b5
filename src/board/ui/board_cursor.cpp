/*
 * Keeps one board cell as column and row and derives the element's position from it. Arrow keys
 * change the cell, place() recomputes x and y, and draw() frames that point; Space and Enter act
 * through the tile body and place_by_tap.
 */
#include "board/ui/board_cursor.h"

#include <algorithm>

#include "board/board.h"
#include "board/ui/board_cell.h"
#include "board/ui/tile_body.h"
#include "board/ui/tile_in_hand.h"
#include "screen/depths.h"
#include "screen/focus_frame.h"
#include "screen/game.h"
#include "startup/board_geometry.h"

BoardCursor::BoardCursor(Game& g) : g_(g) { kind = "board cursor"; }

void BoardCursor::on_create() {
  depth = depth::kBoardCursor;
  // Integer division: 15 cells a side give index 7, the exact middle; an even 10 gives 5, just
  // past it.
  c_ = r_ = g_.state.position.board.cells_per_side / 2;
  place();
}

void BoardCursor::place() {
  const Board& b = g_.state.position.board;
  x = cell_center_x(b, g_.state.display, c_);
  y = cell_center_y(b, g_.state.display, r_);
}

void BoardCursor::take_key(eng::Key k) {
  const int last = g_.state.position.board.cells_per_side - 1;
  switch (k) {
    case eng::Key::Left: c_ = std::max(0, c_ - 1); break;
    case eng::Key::Right: c_ = std::min(last, c_ + 1); break;
    case eng::Key::Up: r_ = std::max(0, r_ - 1); break;
    case eng::Key::Down: r_ = std::min(last, r_ + 1); break;
    case eng::Key::Space:
      // A tap on the tile: pressed and let go below the board, left of its middle.
      if (TileBody* body = tile_in_hand(g_); body && !g_.state.screen.dragging) body->turn_over_at_home(true);
      // The cell has not changed, so place() is skipped.
      return;
    case eng::Key::Enter:
      place_by_tap(g_, c_, r_);
      return;
    default:
      return;
  }
  place();
}

void BoardCursor::draw() {
  if (!shown) return;
  const double half = g_.state.position.board.cell_size / 2;
  // A twelfth or so of small cells would be too thin, so 6 is the floor; a cell of 140 gives 70 /
  // 7 = 10.
  const double line = std::max(6.0, half / 7);
  draw_focus_frame(engine(), x - half, y - half, x + half, y + half, line, active ? 1 : 0.35);
}

void create_board_cursor(Game& g) { g.engine.create<BoardCursor>(0, 0, g); }
