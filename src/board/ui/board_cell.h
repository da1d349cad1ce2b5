#pragma once
// A cell element: one square of the board, the tap target that sends the
// tile in hand flying to it. It shows half transparent under the pointer.
#include "engine/element.h"

class Game;

class BoardCell : public eng::Element {
 public:
  BoardCell(Game& g, int c, int r);
  void on_create() override;
  void on_press() override;
  void on_pointer_enter() override;
  void on_pointer_leave() override { alpha = 1; }

  int column() const { return c_; }
  int row() const { return r_; }

 private:
  Game& g_;
  int c_, r_;
};

// One cell element per cell, row by row from the top, left to right in a row.
void create_cell_elements(Game& g);

// Whether a tap on a cell may place the tile in hand now: a tile in hand, a
// tile left to place, and no panel, flight, computer's move or hint in the way.
bool tap_to_place_open(Game& g);
// What a tap on cell (c, r) does: if tap-to-place is open, the tile in hand
// leaves the hand, the cell becomes (`target_column`, `target_row`), and on an empty cell
// the tile flies there. True when it took off.
bool place_by_tap(Game& g, int c, int r);
