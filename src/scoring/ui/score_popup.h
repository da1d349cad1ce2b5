#pragma once
// A score pop-up: one particle showing a score picture, thrown up from a
// word's end point where it grows and falls back, with a score sound. Both
// sides' pop-ups are this element with their own picture, throw and sounds.
#include <string>
#include <vector>

#include "screen/clear_effects.h"
#include "engine/element.h"
#include "engine/particles.h"

class Game;

struct PopupLook {
  std::string kind;                 // "score pop-up" or "comp score pop-up"
  int points = 0;                   // the word's points
  eng::ParticleType particle;       // the picture and its throw
  std::vector<std::string> sounds;  // one is played, chosen at random, when sound is on
  int depth = 0;
};

class ScorePopup : public eng::Element {
 public:
  ScorePopup(Game& g, PopupLook look);

  int points() const { return look_.points; }
  eng::SystemId effect_system() const { return system_; }
  const eng::ParticleType& particle_type() const { return look_.particle; }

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

// The throw of a pop-up's picture.
struct PopupThrow {
  double size = 0.1, growth = 0.003;
  double speed_min = 4, speed_max = 5;
  double dir_min = 60, dir_max = 110;
  double gravity = 0.1;
  int life = 250;
};

// The particle of a pop-up: the score picture's frame for the word's points
// ("score_popup": 1, 3, 9, 27), thrown as given, not turned. It starts no
// smaller than least_size, so that its figure can be read at once, stays
// opaque for most of a second and fades out within it, before it can fall
// onto a word list or a points line.
eng::ParticleType popup_particle(eng::PictureId picture, int points, const PopupThrow& t, double least_size);

// The height of the figures in the score pictures (their smallest, "+27"), in picture pixels.
inline constexpr double kPopupFigurePx = 90;
// The least size of a pop-up's picture: its figure at least as tall as the game's smallest text.
double popup_least_size(const Game& g);
