#pragma once
// The computer's move on screen: its tile and letter arrive large on their
// cell and shrink to the cell's size, land with a puff of smoke, and start the
// celebration of the move's words (or, for the opening move, the first deal).
#include "engine/element.h"

class Game;

// Creates the computer's arriving letter, then its arriving tile, at the centre of cell (c, r).
void create_comp_tile(Game& g, int c, int r);

// What the arriving tile and letter share: shrinking one step a frame until
// they are the size of a cell, then landing; an undo removes them first.
class ArrivingPiece : public eng::Element {
 public:
  ArrivingPiece(Game& g, int first_delay);
  void on_create() override;
  void on_timer(int n) override;
  int reply_turn() const { return reply_turn_; }

 protected:
  virtual void land() = 0;
  Game& g_;
  int reply_turn_;  // the turn whose undo record holds the landed reply

 private:
  int first_delay_;
};

class ArrivingLetter : public ArrivingPiece {
 public:
  explicit ArrivingLetter(Game& g);
  void on_create() override;

 private:
  void land() override;
};

class ArrivingTile : public ArrivingPiece {
 public:
  explicit ArrivingTile(Game& g);
  void on_create() override;

 private:
  void land() override;
};

// The computer's letter on its cell, showing the letter the board holds there.
class CompLandedLetter : public eng::Element {
 public:
  explicit CompLandedLetter(Game& g);
  void on_create() override;

 private:
  Game& g_;
};

// The computer's tile on its cell: a puff of smoke, then the celebration.
class CompLandedTile : public eng::Element {
 public:
  explicit CompLandedTile(Game& g);
  void on_create() override;

 private:
  Game& g_;
};
