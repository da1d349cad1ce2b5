/*
 * Grows a picture element to its full scale step by step, while two timers set at creation start
 * its fade and later remove it. The fade timer and the step share fading_.
 */
#include "endgame/ui/victory_picture.h"

#include <algorithm>

#include "screen/frames.h"
#include "screen/depths.h"
#include "screen/game.h"

namespace {
enum Timer { kFade, kGone };
}

double victory_picture_half_height(const Game& g) {
  const eng::PictureDef* def = g.engine.picture_def(g.engine.picture("victory"));
  return def ? def->frame_height() / 2.0 : 0;
}

VictoryPicture::VictoryPicture(Game& g, double full_scale) : g_(g), full_scale_(full_scale) {
  kind = "victory picture";
  depth = depth::kVictoryPicture;
  xscale = yscale = 0;
  alpha = 1;
  takes_input = true;
}

void VictoryPicture::on_create() {
  picture = g_.engine.picture("victory");
  set_timer(kFade, 6 * kFramesPerSecond);
  set_timer(kGone, 10 * kFramesPerSecond);
}

void VictoryPicture::step() {
  // Rounding may leave twenty additions of 5 percent a hair short of full size; the 0.99 bound
  // counts that as arrived.
  if (xscale < 0.99 * full_scale_) xscale = yscale = std::min(full_scale_, xscale + 0.05 * full_scale_);  // full size after 20 frames
  if (fading_) alpha = std::max(0.0, alpha - 0.05);     // invisible 20 frames later
}

void VictoryPicture::on_timer(int n) {
  if (n == kFade) fading_ = true;
  if (n == kGone) destroy();
}
