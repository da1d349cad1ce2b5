#pragma once
// Playing the tile in a headless match: where the tile in hand waits, waiting
// for the moment a tap can place it, and placing it by a tap or a drag.
#include <cctype>
#include <functional>
#include <utility>

#include "board/board.h"
#include "board/ui/board_cell.h"
#include "board/ui/tile_body.h"
#include "board/ui/tile_in_hand.h"
#include "game_fixture.h"

namespace tile_play {

inline TileBody* hand(GameFixture& f) { return tile_in_hand(f.game); }
inline double home_x(GameFixture& f) { return tile_home_x(f.game); }
inline double home_y(GameFixture& f) { return tile_home_y(f.game); }

// Steps frames until pred holds (checked before each frame); false if it never did.
inline bool wait_until(GameFixture& f, const std::function<bool()>& pred, int max_frames = 600) {
  for (int i = 0; i < max_frames; ++i) {
    if (pred()) return true;
    f.frames(1);
  }
  return pred();
}

inline bool can_tap(GameFixture& f) { return tap_to_place_open(f.game); }

// The first empty cell, row by row, or (-1, -1) on a full board.
inline std::pair<int, int> first_empty(GameFixture& f) {
  const Board& b = f.state.position.board;
  for (int r = 0; r < b.cells_per_side; ++r)
    for (int c = 0; c < b.cells_per_side; ++c)
      if (b.letters.at(c, r) == kEmptyCell) return {c, r};
  return {-1, -1};
}

inline int count_cells(GameFixture& f, int (*is_kind)(int)) {
  int n = 0;
  for (char ch : f.state.position.board.letters.cells()) n += is_kind(static_cast<unsigned char>(ch)) ? 1 : 0;
  return n;
}
inline int player_tiles(GameFixture& f) { return count_cells(f, [](int c) { return std::isupper(c); }); }
inline int computer_tiles(GameFixture& f) { return count_cells(f, [](int c) { return std::islower(c); }); }

// Taps cell (c, r) once the tile can be tapped into place.
inline bool tap_cell_when_open(GameFixture& f, int c, int r) {
  if (!wait_until(f, [&] { return can_tap(f); })) return false;
  f.tap(f.cell_x(c), f.cell_y(r));
  return true;
}

// Drags the tile in hand with the pointer to screen point (x, y) and lets go there.
inline void drag_pointer_to(GameFixture& f, double x, double y) {
  f.press(home_x(f), home_y(f));
  f.frames(1);
  f.move(x, y);
  f.frames(1);
  f.release(x, y);
  f.frames(1);
}

// Drags the tile in hand so that it aims at screen point (x, y) (the pointer a
// finger's height below it) and lets go.
inline void drag_to(GameFixture& f, double x, double y) { drag_pointer_to(f, x, y + kDragLift); }

}  // namespace tile_play
