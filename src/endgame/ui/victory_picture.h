#pragma once
// The victory picture ("victory picture"): zooms in over 20 frames, fades from
// 6 seconds and is gone at 10 seconds, or at once when it is touched.
#include "engine/element.h"

class Game;

// Half the picture's height at full size.
double victory_picture_half_height(const Game& g);

class VictoryPicture : public eng::Element {
 public:
  // Zooms in to full_scale (below 1 where the board leaves less room).
  VictoryPicture(Game& g, double full_scale = 1);
  void on_create() override;
  void step() override;
  void on_timer(int n) override;
  void on_release() override { destroy(); }

 private:
  Game& g_;
  double full_scale_;
  bool fading_ = false;
};
