#pragma once
// The clear-effects flag (match.undo_clicked): Undo, Play Again and leaving a
// match raise it for one second, and the passing effects on screen (trails,
// pop-ups, the end message, Play Again, ...) remove themselves on seeing it.
class Game;

// Raises the flag and starts a one-second timer element ("clear-effects
// timer") that lowers it again and removes itself.
void raise_clear_effects(Game& g);

// Answers an element whether the flag has risen since the element was created.
// This is also the hook for anything that must go when the player presses
// Undo (the score hint's "Got it!", say): hold a watch, test it every step.
// An element created while the flag is already up (by a move made within that
// second) must not react to that raise, only to a later one.
class ClearEffectsWatch {
 public:
  explicit ClearEffectsWatch(const Game& g);
  // Call from the element's step; true while a raise it must obey is in force.
  bool raised(const Game& g);

 private:
  long raises_seen_;
  bool up_at_creation_;
};
