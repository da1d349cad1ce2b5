#pragma once
// The landing mark ("landing mark"): while the tile is dragged over the board,
// a lit frame on the empty cell where a release would put it down. It lives
// only while there is such a cell, so its presence says that a drop would land.
#include "engine/element.h"

class Game;

class LandingMark : public eng::Element {
 public:
  explicit LandingMark(Game& g);
  void draw() override;
  // On the cell (c, r).
  void place(int c, int r);
  int column() const { return c_; }
  int row() const { return r_; }

 private:
  Game& g_;
  int c_ = 0, r_ = 0;
};
