#pragma once
// Particle effects: systems drawn at a depth, particle types by shape or
// picture, and emitters that stream or burst particles at a point. Particles
// live in flat arrays; a victory can have ten thousand alive.
#include <vector>

#include "engine/types.h"

namespace eng {

// The built-in shapes draw with the pictures "particle_star", "particle_flare"
// and "particle_smoke" when the game has registered them, else with a soft
// white disc of 64 x 64 pixels; a size of 1 draws the shape's picture at scale 1.
enum class ParticleShape { Star, Flare, Smoke, Picture };

struct ParticleType {
  ParticleShape shape = ParticleShape::Star;
  PictureId picture = kNoPicture;  // for ParticleShape::Picture
  int picture_frame = 0;
  double size_min = 1, size_max = 1, size_incr = 0;       // scale of the shape, growth per frame
  // Pixels per frame. Each frame a particle moves at its own speed from the range
  // plus a fresh random amount of up to +/- speed_wiggle (never below 0).
  double speed_min = 0, speed_max = 0, speed_wiggle = 0;
  double dir_min = 0, dir_max = 360;                       // degrees, counter-clockwise from the right
  double gravity = 0, gravity_direction = 270;
  Colour colour_start = kWhite, colour_end = kWhite;      // blended over life
  double alpha_start = 1, alpha_end = 1;                   // over life
  // The part of its life (0 to 1) after which the opacity starts to change: 0
  // changes it over the whole life; 0.6 keeps alpha_start for the first 60 %.
  double fade_from = 0;
  bool additive = false;
  bool orient_to_motion = false;
  int life_min = 100, life_max = 100;                      // frames

  bool operator==(const ParticleType&) const = default;
};

using SystemId = int;
using EmitterId = int;
inline constexpr SystemId kNoSystem = -1;
inline constexpr EmitterId kNoEmitter = -1;

}  // namespace eng
