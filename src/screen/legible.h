#pragma once
// The smallest text sizes the game draws, so that every text reads at arm's
// length: an em of 32 design units on a phone (about 12 sp on a 1080-pixel-wide
// screen) and 24 on a tablet, whose units are larger; the texts a player reads
// at a glance while playing (the end message, the greeting, the reminders and
// hints) at least 44 and 33. A text drawn larger than that keeps its size.
#include "engine/types.h"
#include "startup/display.h"

// The least height of a control's touch area: a thumb's width, in design units.
inline constexpr double kThumb = 96;

inline double min_text_em(const Display& d) { return d.is_tablet == 1 ? 24 : 32; }
inline double min_message_em(const Display& d) { return d.is_tablet == 1 ? 33 : 44; }

// The scale to draw a text of font f at: the given scale, raised to the minimum.
inline double legible_scale(const Display& d, eng::Font f, double scale) {
  const double least = min_text_em(d) / eng::font_size(f);
  return scale < least ? least : scale;
}
inline double message_scale(const Display& d, eng::Font f, double scale) {
  const double least = min_message_em(d) / eng::font_size(f);
  return scale < least ? least : scale;
}
