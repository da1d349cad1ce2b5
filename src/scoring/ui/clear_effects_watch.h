#pragma once
// The clear-effects flag (undo, Play Again, leaving the match) removes the
// moving effects that were on screen when it rose. An effect created while the
// flag is already up belongs to a turn played after that press and stays.
#include "startup/game_state.h"

class ClearEffectsWatch {
 public:
  explicit ClearEffectsWatch(const Match& m) : armed_(m.undo_clicked == 0) {}

  // True when the flag is up and this effect was on screen when it rose.
  bool risen(const Match& m) {
    if (m.undo_clicked == 0) {
      armed_ = true;
      return false;
    }
    return armed_;
  }

 private:
  bool armed_;
};
