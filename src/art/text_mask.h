#pragma once
// Text in the game's font as coverage masks, for baking letters and labels into
// pictures. The font library is used only inside text_mask.cpp; every call is
// serialised, so pictures may be drawn on several threads at once.
#include <cmath>
#include <string>
#include <vector>

#include "art/canvas.h"

namespace art {

// Opacity 0..1 per pixel.
struct Mask {
  int w = 0, h = 0;
  std::vector<float> a;
  Mask() = default;
  Mask(int width, int height) : w(width), h(height), a(static_cast<std::size_t>(width) * height, 0.f) {}
  float at(int x, int y) const {
    return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : a[static_cast<std::size_t>(y) * w + x];
  }
  float& ref(int x, int y) { return a[static_cast<std::size_t>(y) * w + x]; }
  // Bilinear sample at a point in pixel units (pixel centres at .5).
  float sample(float x, float y) const;
};

// The smallest rectangle holding every visible pixel; empty when the mask is blank.
Box ink_box(const Mask& m);

// Opens the font library if nobody has, and closes what it opened.
void fonts_begin();
void fonts_end();

// One line of text at a pixel size; outline > 0 fattens every stroke by that many pixels
// (the mask grows by the outline on every side, so that the text stays in place).
Mask text_line(const std::string& text, int px_size, int outline = 0);
// The advance width of a line in pixels.
int text_width(const std::string& text, int px_size);
// Breaks text at blanks into lines no wider than max_width.
std::vector<std::string> wrap_text(const std::string& text, int px_size, int max_width);
// Several lines, each centred horizontally, tops line_step pixels apart.
Mask text_lines(const std::vector<std::string>& lines, int px_size, int line_step, int outline = 0);

// A soft copy of the mask, blurred by about radius pixels and grown by pad on every side.
Mask blurred(const Mask& m, int radius, int pad);

// Paints the mask with its top left at (left, top): colour(px, py) gives the colour at each pixel.
template <class Colour>
void draw_mask(Canvas& c, const Mask& m, int left, int top, Colour&& colour, float opacity = 1) {
  Box b = c.clip({left, top, left + m.w, top + m.h});
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      float v = m.a[static_cast<std::size_t>(y - top) * m.w + (x - left)];
      if (v > 0) c.blend(x, y, colour(x + 0.5f, y + 0.5f), v * opacity);
    }
}

// Paints the mask centred on (cx, cy), scaled and turned by angle (radians, clockwise on screen).
template <class Colour>
void draw_mask_turned(Canvas& c, const Mask& m, float cx, float cy, float scale, float angle, Colour&& colour,
                      float opacity = 1) {
  float cs = std::cos(angle), sn = std::sin(angle);
  float hw = 0.5f * m.w * scale, hh = 0.5f * m.h * scale;
  float r = len2d(hw, hh) + 2;
  Box b = c.clip(box_around(cx, cy, r, r));
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float u = (dx * cs + dy * sn) / scale + 0.5f * m.w;
      float v = (-dx * sn + dy * cs) / scale + 0.5f * m.h;
      float a = m.sample(u, v);
      if (a > 0) c.blend(x, y, colour(x + 0.5f, y + 0.5f), a * opacity);
    }
}

}  // namespace art
