#include "scoring/ui/word_trail.h"

#include <cmath>

#include "engine/engine.h"
#include "screen/brief_effect.h"
#include "scoring/ui/celebration_depth.h"
#include "scoring/ui/spent_sparks.h"
#include "screen/game.h"

WordTrail::WordTrail(Game& g, int length, long chain) : g_(g), chain_(chain), length_(length), watch_(g) {
  visible = false;  // only its sparks show
}

void WordTrail::on_create() {
  eng::Engine& e = engine();
  // 1. An effect of its own, remembered as this length's most recent trail.
  depth = celebration_depth(words_celebrated());
  system_ = e.create_particle_system(depth);
  effect_slot() = system_;
  emitter_ = e.create_emitter(system_);
  // 2. The colour pair of this word, then 3. its sparks.
  swap_colours();
  spark_ = brief(make_spark(), kLongestSparkLife);
}

void WordTrail::step() {
  ++updates_;
  // 1. The clear-effects flag ends the celebration here.
  if (watch_.raised(g_)) {
    leave();
    return;
  }
  // A later chain of this side has begun (or the side's records were emptied
  // for a new placement): this one must neither walk the new words nor move
  // the new chain's counters.
  if (chain_ != chain_in_force()) {
    leave();
    return;
  }
  const WordPositions& words = record().positions[static_cast<std::size_t>(length_)];
  const int k = counter();
  // 2. No (further) word of this length: on to the next length.
  if (words.start_x(k) == 0) {
    next_length();
    leave();
    return;
  }
  const double ex = words.end_x(k), ey = words.end_y(k);
  // 3. On the way: sparks at the current position, then a step towards the end.
  if (std::fabs(x - ex) >= kArriveX || std::fabs(y - ey) >= kArriveY) {
    eng::Engine& e = engine();
    if (e.particle_system_exists(system_)) {
      e.set_emitter_position(system_, emitter_, x, y);
      if (!streaming_) e.emitter_stream(system_, emitter_, spark_, kSparksPerFrame);
      streaming_ = true;
    }
    move_towards(ex, ey, kSpeed);
    return;
  }
  // 4. Arrived: the score pops up, and the next word of this length follows, or the next length.
  leave();
  pop_up(ex, ey);
  const int next = ++counter();
  if (words.start_x(next) != 0)
    start_trail(length_, words.start_x(next), words.start_y(next));
  else
    next_length();
}

void WordTrail::next_length() {
  if (length_ >= 5) {
    after_last_length();
    return;
  }
  const WordPositions& words = record().positions[static_cast<std::size_t>(length_ + 1)];
  start_trail(length_ + 1, words.start_x(1), words.start_y(1));
}

void WordTrail::leave() {
  eng::Engine& e = engine();
  // The effect may already be gone: the end of the match removes it while the trail runs on.
  if (e.particle_system_exists(system_)) {
    e.destroy_emitter(system_, emitter_);
    retire_spark_effect(g_, system_);
  }
  retired_ = true;
  speed = 0;
  destroy();
}

void WordTrail::on_destroy() {
  // Removed from outside (the screen ends, the match is won): its sparks go with it.
  if (!retired_ && engine().particle_system_exists(system_)) engine().destroy_particle_system(system_);
}

eng::ParticleType trail_spark(eng::ParticleShape shape, double size_min, double size_max, double speed_min,
                              double speed_max, int life_min, int life_max, eng::Colour from, eng::Colour to) {
  eng::ParticleType t;
  t.shape = shape;
  t.size_min = size_min;
  t.size_max = size_max;
  t.speed_min = speed_min;
  t.speed_max = speed_max;
  t.dir_min = 0;
  t.dir_max = 359;
  t.gravity = 0;
  t.colour_start = from;
  t.colour_end = to;
  t.life_min = life_min;
  t.life_max = life_max;
  return t;
}
