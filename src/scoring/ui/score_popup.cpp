/*
 * Shows a score as a single particle that the engine moves on its own once it is released. The
 * element itself draws nothing: it holds the id of the particle system, polls the clear-effects
 * watch each step, and takes the system down when destroyed. The particle must be built beforehand
 * and passed in through the look.
 */
#include "scoring/ui/score_popup.h"

#include <utility>

#include <algorithm>

#include "engine/engine.h"
#include "screen/brief_effect.h"
#include "screen/legible.h"
#include "screen/game.h"

ScorePopup::ScorePopup(Game& g, PopupLook look) : g_(g), look_(std::move(look)), watch_(g) {
  kind = look_.kind;
  depth = look_.depth;
  visible = false;  // its picture is the particle
}

void ScorePopup::on_create() {
  eng::Engine& e = engine();
  // A score sound, chosen at random.
  const double vol = g_.state.settings.volume;
  if (vol != 0 && !look_.sounds.empty()) e.play_sound(g_.state.rng.choose(look_.sounds), vol);
  // An effect of its own, releasing the one picture.
  system_ = e.create_particle_system(look_.depth);
  e.burst(system_, look_.particle, x, y, 1);
}

void ScorePopup::step() {
  if (watch_.raised(g_)) destroy();
}

void ScorePopup::on_destroy() {
  // The picture vanishes with the pop-up.
  if (engine().particle_system_exists(system_)) engine().destroy_particle_system(system_);
}

// Dividing by the figure's pixel height turns a text height into a picture scale: 18 / 90 gives
// 0.2, which would override the default throw size of 0.1.
double popup_least_size(const Game& g) { return min_text_em(g.state.display) / kPopupFigurePx; }

eng::ParticleType popup_particle(eng::PictureId picture, int points, const PopupThrow& th, double least_size) {
  eng::ParticleType t;
  t.shape = eng::ParticleShape::Picture;
  t.picture = picture;
  // Thresholds are tested from the top down, so in-between totals take the lower picture: 10
  // points give frame 2, 2 points frame 0.
  t.picture_frame = points >= 27 ? 3 : points >= 9 ? 2 : points >= 3 ? 1 : 0;
  t.size_min = t.size_max = std::max(th.size, least_size);
  t.size_incr = th.growth;
  t.speed_min = th.speed_min;
  t.speed_max = th.speed_max;
  t.dir_min = th.dir_min;
  t.dir_max = th.dir_max;
  t.gravity = th.gravity;
  t.gravity_direction = 270;
  t.life_min = t.life_max = th.life;
  t.colour_start = t.colour_end = eng::kWhite;  // the picture's own colours
  t.alpha_start = 1;
  return brief(t, kLongestEffectLife, 0.65);
}
