#pragma once
// Resuming the saved match: the menu's "Load Game" and the game screen's
// rebuild of the saved position.
#include "engine/element.h"

class Game;

// "Load Game": with no saved game (or a slot this game could not have
// written) the no-saved-game notice; otherwise on to the game screen with
// load_game = 1.
void press_load_game(Game& g);

// The end of the game screen's set-up when load_game is 1, in place of its
// fresh start: the saved scores, tiles left, level, strategy and position, a
// tile picture on every owned cell, the saved tile in hand as turn 1 with its
// snapshot, and the word maps of the saved level. The store is only read.
void resume_saved_match(Game& g);

// A tile of the resumed position on its cell: the owner's tile picture with
// the cell's letter. Undo never removes it; it belongs to the first turn.
class ResumedTile : public eng::Element {
 public:
  ResumedTile(Game& g, bool computer, char letter);
  void on_create() override;
  void draw() override;
  bool computer() const { return computer_; }

 private:
  Game& g_;
  bool computer_;
  char letter_;
};
