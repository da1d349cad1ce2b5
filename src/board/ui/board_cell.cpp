#include "board/ui/board_cell.h"

#include "board/board.h"
#include "board/ui/flying_tile.h"
#include "board/ui/tile_body.h"
#include "board/ui/tile_in_hand.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "startup/board_geometry.h"

BoardCell::BoardCell(Game& g, int c, int r) : g_(g), c_(c), r_(r) {
  kind = "cell";
  takes_input = true;
}

void BoardCell::on_create() {
  picture = engine().picture("cell");
  depth = depth::kCell;
  xscale = yscale = g_.state.position.board.cell_size / 120;
}

void BoardCell::on_pointer_enter() {
  // A tap that sends the tile here leaves the cell opaque, though the pointer
  // arrives over it in the same frame.
  const ScreenState& m = g_.state.screen;
  if (m.flying == 1 && m.target_column == c_ && m.target_row == r_) return;
  alpha = 0.5;
}

bool tap_to_place_open(Game& g) {
  const ScreenState& m = g.state.screen;
  return tile_in_hand(g) != nullptr && g.state.position.tiles_left >= 1 && m.panel_up == 0 && m.flying == 0 &&
         m.computer_thinking == 0 && m.hint_up == 0;
}

bool place_by_tap(Game& g, int c, int r) {
  if (!tap_to_place_open(g)) {
    // A first-play hint waits for its answer: the tile shakes and the hint pulses.
    if (TileBody* body = tile_in_hand(g); body && g.state.screen.hint_up) body->shake();
    return false;
  }
  GameState& s = g.state;
  s.screen.dragging = 0;
  s.screen.target_column = c;
  s.screen.target_row = r;
  if (!on_board(s.position.board, c, r) || s.position.board.letters.at(c, r) != kEmptyCell) return false;  // a taken cell: nothing happens
  start_flight(g, c, r);
  return true;
}

void BoardCell::on_press() {
  const GameState& s = g_.state;
  if (place_by_tap(g_, cell_column_at(s.position.board, s.display, engine().mouse_x()),
                   cell_row_at(s.position.board, s.display, engine().mouse_y())))
    alpha = 1;
}

void create_cell_elements(Game& g) {
  const Board& b = g.state.position.board;
  const Display& d = g.state.display;
  for (int r = 0; r < b.cells_per_side; ++r)
    for (int c = 0; c < b.cells_per_side; ++c) g.engine.create<BoardCell>(cell_center_x(b, d, c), cell_center_y(b, d, r), g, c, r);
}
