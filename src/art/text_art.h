#pragma once
// Styled captions baked into pictures: filled text with an outline and a soft shadow.
#include <string>

#include "art/canvas.h"

namespace art {

struct LabelStyle {
  Rgba top = kWhiteColour(), bottom = kWhiteColour();  // the fill, top of the letters to their foot
  Rgba outline{0, 0, 0, 0};
  int outline_px = 0;
  Rgba shadow{0, 0, 0, 0};
  float shadow_dx = 0, shadow_dy = 0;
  int shadow_blur = 0;
  float angle = 0;  // radians, clockwise on screen
  static constexpr Rgba kWhiteColour() { return {1, 1, 1, 1}; }
};

// Paints one line of text with its ink centred on (cx, cy).
void draw_label(Canvas& c, const std::string& text, int px_size, float cx, float cy, const LabelStyle& style);

}  // namespace art
