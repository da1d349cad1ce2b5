#pragma once
// The player's tile on its cell: the landed tile empties the per-move records,
// the landed letter writes the tile into the board and, three frames later,
// runs the rest of the turn (the player's words, the computer's move, the deal).
#include "engine/element.h"

class Game;

// Puts the landed tile and letter at the centre of cell (c, r) and records them
// as this turn's placed tile. The caller has taken the tile out of the hand (or
// out of the air) first.
void land_player_tile(Game& g, int c, int r);

class LandedTile : public eng::Element {
 public:
  explicit LandedTile(Game& g);
  void on_create() override;

 private:
  Game& g_;
};

class LandedLetter : public eng::Element {
 public:
  LandedLetter(Game& g, int c, int r);
  void on_create() override;
  void on_timer(int n) override;

  static constexpr int kFollowUpTimer = 0;
  static constexpr int kFollowUpFrames = 3;

 private:
  Game& g_;
  int c_, r_;  // the cell the tile landed on
};
