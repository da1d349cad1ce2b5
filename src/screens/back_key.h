#pragma once
// The back key (Backspace, Escape, a phone's back gesture), the same on both
// screens: it closes what is on top, a panel, notice or dialog (over the leave
// dialog it is "No"); with nothing on top it opens the leave dialog on the game
// screen, so that no match is thrown away unasked, and ends the program on the
// menu.
#include "engine/element.h"

class Game;

// Closes the topmost panel, notice or dialog; false when none is up.
bool close_topmost_overlay(Game& g);

// The element that takes the back key on a screen.
class BackKey : public eng::Element {
 public:
  explicit BackKey(Game& g);
  void on_back_key() override;

 private:
  Game& g_;
};
