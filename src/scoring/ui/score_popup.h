#pragma once
// A score pop-up: one particle showing a score picture, thrown up from a
// word's end point where it grows and falls back, with a score sound. Both
// sides' pop-ups are this element with their own picture, throw and sounds.
#include <string>
#include <vector>

#include "engine/element.h"
#include "engine/particles.h"
#include "scoring/ui/clear_effects_watch.h"

class Game;

struct PopupLook {
  std::string kind;                 // "score pop-up" or "comp score pop-up"
  eng::ParticleType particle;       // the picture and its throw
  std::vector<std::string> sounds;  // one is played, chosen at random, when sound is on
  int depth = 0;
};

class ScorePopup : public eng::Element {
 public:
  ScorePopup(Game& g, PopupLook look);

  eng::SystemId effect_system() const { return system_; }

  void on_create() override;
  void step() override;
  void on_destroy() override;
  void draw() override {}

 private:
  Game& g_;
  PopupLook look_;
  ClearEffectsWatch watch_;
  eng::SystemId system_ = eng::kNoSystem;
};

// The particle of a pop-up: a picture thrown with the given ranges, not turned, opaque.
eng::ParticleType popup_particle(eng::PictureId picture, double size, double growth, double speed_min,
                                 double speed_max, double dir_min, double dir_max, double gravity, int life);
