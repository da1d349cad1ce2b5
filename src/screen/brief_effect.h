#pragma once
// The celebrations play while the player is already to move, so none of their
// particles may lie over a tile or a text for long: each fades out and is gone
// within a second of its birth. A trail's sparks are born along a word as the
// trail passes its letters, so theirs last less, leaving the whole time a
// letter is covered under a second even on the largest cells.
#include <algorithm>
#include <cmath>

#include "screen/frames.h"
#include "engine/particles.h"

inline constexpr int kLongestEffectLife = kFramesPerSecond;           // pop-ups and bursts
inline constexpr int kLongestSparkLife = kFramesPerSecond * 3 / 5;    // trail sparks

// The same particle, its life range shortened in proportion to end by `longest`
// frames, opaque for the first half of its life and fading out over the rest.
inline eng::ParticleType brief(eng::ParticleType t, int longest = kLongestEffectLife, double fade_from = 0.5) {
  if (t.life_max > longest) {
    const double k = static_cast<double>(longest) / t.life_max;
    t.life_min = std::max(1, static_cast<int>(std::lround(t.life_min * k)));
    t.life_max = longest;
  }
  t.alpha_end = 0;
  t.fade_from = fade_from;
  return t;
}
