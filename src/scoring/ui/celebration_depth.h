#pragma once
// Drawing depth of a word celebration's trail and pop-up: each word celebrated
// in a chain is drawn a little in front of the one before it, always behind
// the big burst.
#include "screen/depths.h"

inline int celebration_depth(int words_celebrated) {
  constexpr int kMostInFront = depth::kBigBurst + 1;
  const int d = depth::kCelebration - words_celebrated;
  return d < kMostInFront ? kMostInFront : d;
}
