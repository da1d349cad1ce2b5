#pragma once
// The tile in hand on its way to a tapped cell: the flying tile and the flying
// letter move together, 75 units a frame, shrinking to the cell's size.
#include "engine/element.h"

class Game;

// The speed of a flight in design units per frame.
inline constexpr double kFlightSpeed = 75;

// Sends the tile in hand to cell (c, r): the body and letter are removed and
// the flying tile and letter start below the board.
void start_flight(Game& g, int c, int r);

// What both flying elements share: the way to the cell and the shrinking.
class FlyingPiece : public eng::Element {
 public:
  FlyingPiece(Game& g, int c, int r);
  void on_create() override;

 protected:
  // One frame of the flight; true when this frame reaches the cell.
  bool fly();
  Game& g_;
  int c_, r_;
  double tx_ = 0, ty_ = 0;   // the target cell's centre
  double shrink_ = 0;        // scale lost per frame
};

class FlyingLetter : public FlyingPiece {
 public:
  FlyingLetter(Game& g, int c, int r);
  void on_create() override;
  void step() override;
};

class FlyingTile : public FlyingPiece {
 public:
  FlyingTile(Game& g, int c, int r);
  void on_create() override;
  void step() override;
  void set_letter(long letter_id) { letter_id_ = letter_id; }

 private:
  long letter_id_ = 0;
};
