/*
 * Fires one burst of stars with a sound, then removes itself on a timer. The timer only destroys
 * the element; the particle system goes in the destroy handler, so an early removal clears the
 * stars too.
 */
#include "screen/big_burst.h"

#include "engine/engine.h"
#include "screen/brief_effect.h"
#include "screen/depths.h"
#include "screen/game.h"

BigBurst::BigBurst(Game& g) : g_(g) {
  kind = "big burst";
  depth = depth::kBigBurst;
  visible = false;
}

eng::ParticleType firework_star() {
  eng::ParticleType star;
  star.shape = eng::ParticleShape::Star;
  star.size_min = 0.1;
  star.size_max = 0.5;
  star.colour_start = eng::kBlue;
  star.colour_end = eng::kWhite;
  star.speed_min = 1;
  star.speed_max = 3;
  star.speed_wiggle = 0.4;
  star.dir_min = 0;
  star.dir_max = 360;
  star.orient_to_motion = true;
  // The wide range of lives makes the stars go out gradually instead of all at once.
  star.life_min = 60;
  star.life_max = 300;
  return star;
}

void BigBurst::on_create() {
  eng::Engine& e = engine();
  // Its sound.
  const double vol = g_.state.settings.volume;
  // Zero volume skips only the sound; the stars still fly.
  if (vol != 0) e.play_sound("big_firework", vol);
  // 300 stars from blue to white, flying out and wandering a little.
  system_ = e.create_particle_system(depth::kBigBurst);
  e.burst(system_, brief(firework_star()), x, y, kStars);
  // Gone after five seconds.
  set_timer(0, kLifeFrames);
}

void BigBurst::on_timer(int) { destroy(); }

void BigBurst::on_destroy() {
  if (engine().particle_system_exists(system_)) engine().destroy_particle_system(system_);
}
