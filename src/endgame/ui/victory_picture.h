#pragma once
// The victory picture ("victory picture"): zooms in over 20 frames, fades from
// 6 seconds and is gone at 10 seconds, or at once when it is touched.
#include "engine/element.h"

class Game;

// Where the picture stands: centred on the middle of the layout height, raised
// on a tall screen so that it ends with the board and leaves the word lists
// under the board readable.
double victory_picture_y(const Game& g);
// Half the picture's height at full size.
double victory_picture_half_height(const Game& g);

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
