#pragma once
// The flip supervisor, one per game screen: it sounds and counts the tile's
// turns, and shows a player who has not found the flip how it goes.
#include "engine/element.h"

class Game;

inline constexpr const char* kLateFlipText =
    "Remember, you can swipe left to flip this tile over and see a different letter";

class FlipSupervisor : public eng::Element {
 public:
  explicit FlipSupervisor(Game& g);
  void step() override;
  void on_timer(int n) override;

  static constexpr int kLockTimer = 0;      // one sound and count per turn
  static constexpr int kLockFrames = 20;
  static constexpr int kReminderTimer = 1;  // the reminder after the demonstration
  static constexpr int kReminderFrames = 30;

 private:
  Game& g_;
  bool locked_ = false;
};

// The late flip reminder: the hint text in yellow at the left of the screen,
// until the tile next turns over.
class LateFlipReminder : public eng::Element {
 public:
  explicit LateFlipReminder(Game& g);
  void step() override;
  void draw() override;

 private:
  Game& g_;
};
