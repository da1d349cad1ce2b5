#pragma once
// The victory picture ("victory picture"): zooms in over 20 frames, fades from
// 6 seconds and is gone at 10 seconds, or at once when it is touched.
#include "engine/element.h"

class Game;

class VictoryPicture : public eng::Element {
 public:
  explicit VictoryPicture(Game& g);
  void on_create() override;
  void step() override;
  void on_timer(int n) override;
  void on_release() override { destroy(); }

 private:
  Game& g_;
  bool fading_ = false;
};
