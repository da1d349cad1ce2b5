#pragma once
// The keyboard's way onto the board: a frame on one cell, on the centre cell
// when a match starts, seen once a key is pressed. The arrows move it a cell at a time (stopping at the
// edges), Space turns the tile in hand over as a tap on it does, and Enter
// places the tile on the framed cell as a tap on that cell does, under the
// same locks. Touch and mouse input are left as they are. The keys come from
// the screen's key focus while the board has it.
#include "engine/element.h"

class Game;

class BoardCursor : public eng::Element {
 public:
  explicit BoardCursor(Game& g);
  void on_create() override;
  // An arrow, Space or Enter as above; other keys are not the board's.
  void take_key(eng::Key k);
  void draw() override;

  // Whether the keys go to the board now; the frame is faint while they do not.
  bool active = true;
  // Whether the frame shows at all: only after a key press, until the next touch or click.
  bool shown = false;

  int column() const { return c_; }
  int row() const { return r_; }

 private:
  void place();
  Game& g_;
  int c_ = 0, r_ = 0;
};

// The cursor for the board of the match being set up (after its cell elements).
void create_board_cursor(Game& g);
