#pragma once
// The wait between a press of Undo and its restore. A press clears the screen's
// passing effects at once and, 4 frames later, takes back one turn: presses
// within those 4 frames make one restore, presses further apart one restore
// each. Elements of the turns in play ask whether an undo is under way by
// looking for this timer.
#include <functional>
#include <utility>

#include "engine/element.h"

class UndoRestoreTimer : public eng::Element {
 public:
  static constexpr int kFrames = 4;
  explicit UndoRestoreTimer(std::function<void()> restore) : restore_(std::move(restore)) {
    kind = "undo restore timer";
    visible = false;
  }
  void restart() { set_timer(0, kFrames); }
  void on_create() override { restart(); }
  void on_timer(int) override {
    destroy();
    restore_();
  }

 private:
  std::function<void()> restore_;
};
