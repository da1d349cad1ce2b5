#include "scoring/ui/word_trail.h"

#include <cmath>

#include "engine/engine.h"
#include "scoring/ui/celebration_depth.h"
#include "scoring/ui/spent_sparks.h"
#include "startup/ui/game.h"

WordTrail::WordTrail(Game& g, int length) : g_(g), length_(length), watch_(g.state.match) {
  visible = false;  // only its sparks show
}

void WordTrail::on_create() {
  eng::Engine& e = engine();
  // 1. An effect of its own, remembered as this length's most recent trail.
  system_ = e.create_particle_system(celebration_depth(words_celebrated()));
  effect_slot() = system_;
  emitter_ = e.create_emitter(system_);
  depth = celebration_depth(words_celebrated());
  // 2. The colour pair of this word, then 3. its sparks.
  swap_colours();
  spark_ = make_spark();
}

void WordTrail::step() {
  // 1. The clear-effects flag ends the celebration here.
  if (watch_.risen(g_.state.match)) {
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
  // Removed from outside (the screen ends): its sparks go with it.
  if (!retired_ && engine().particle_system_exists(system_)) engine().destroy_particle_system(system_);
}
