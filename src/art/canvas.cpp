/*
 * Composites one premultiplied canvas over another, straight or turned, and converts the result to
 * 8-bit straight colour. Drawing is clipped to the rows held, so it also works in a band. Opacity
 * scales all four channels, which keeps pixels premultiplied.
 */
#include "art/canvas.h"

#include <cstdint>

namespace art {

void Canvas::draw_canvas(const Canvas& src, int x, int y, float opacity) {
  Box b = clip({x, y, x + src.width(), y + src.height()});
  for (int yy = b.y0; yy < b.y1; ++yy)
    for (int xx = b.x0; xx < b.x1; ++xx) {
      // The clip covers only this canvas, so src must hold all its rows.
      const float* s = src.at(xx - x, yy - y);
      if (opacity == 1) {
        blend_premul(xx, yy, s);
      } else {
        float t[4] = {s[0] * opacity, s[1] * opacity, s[2] * opacity, s[3] * opacity};
        blend_premul(xx, yy, t);
      }
    }
}

void Canvas::draw_canvas_turned(const Canvas& src, float cx, float cy, float scale, float angle, float opacity) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  const float hw = 0.5f * src.width() * scale, hh = 0.5f * src.height() * scale;
  // Half the diagonal reaches the corners at any angle.
  const float r = len2d(hw, hh) + 2;
  Box b = clip(box_around(cx, cy, r, r));
  float s[4];
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      // Turns each target pixel's centre back into src's pixel units, which leaves no gaps when
      // enlarging.
      const float u = (dx * cs + dy * sn) / scale + 0.5f * src.width();
      const float v = (-dx * sn + dy * cs) / scale + 0.5f * src.height();
      if (u < -1 || v < -1 || u > src.width() + 1 || v > src.height() + 1) continue;
      src.sample(u, v, s);
      if (opacity != 1)
        for (float& k : s) k *= opacity;
      blend_premul(x, y, s);
    }
}

eng::Image Canvas::to_image() const {
  eng::Image img(w_, h_);
  to_rows_of(img);
  return img;
}

void Canvas::to_rows_of(eng::Image& img) const {
  const std::size_t n = static_cast<std::size_t>(w_) * rows_;
  // img must be w_ x h_; a band writes from its own first row.
  std::uint8_t* out = &img.rgba[static_cast<std::size_t>(top_) * w_ * 4];
  for (std::size_t i = 0; i < n; ++i) {
    const float* p = &px_[i * 4];
    float a = clamp01(p[3]);
    std::uint8_t* o = &out[i * 4];
    // Also keeps the division below from a zero alpha.
    if (a <= 0.5f / 255.f) {
      o[0] = o[1] = o[2] = o[3] = 0;
      continue;
    }
    // Undoes the premultiplication: 0.25 at alpha 0.5 gives 0.5, stored as 128.
    for (int k = 0; k < 3; ++k) o[k] = static_cast<std::uint8_t>(clamp01(p[k] / a) * 255.f + 0.5f);
    o[3] = static_cast<std::uint8_t>(a * 255.f + 0.5f);
  }
}

}  // namespace art
