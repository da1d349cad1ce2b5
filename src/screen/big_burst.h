#pragma once
// The big burst of a five-letter word: 300 stars at once, with its own sound,
// gone after five seconds.
#include "engine/element.h"
#include "engine/particles.h"

class Game;

// The firework star of the big burst and of the victory spiral: small blue
// stars turning white, flying out in every direction and wandering a little.
eng::ParticleType firework_star();

class BigBurst : public eng::Element {
 public:
  static constexpr int kStars = 300;
  static constexpr int kLifeFrames = 5 * 60;  // five seconds at 60 frames a second

  explicit BigBurst(Game& g);

  eng::SystemId effect_system() const { return system_; }

  void on_create() override;
  void on_timer(int n) override;
  void on_destroy() override;
  void draw() override {}

 private:
  Game& g_;
  eng::SystemId system_ = eng::kNoSystem;
};
