#pragma once
// A floating-point drawing surface for the procedural pictures. Colours are
// composited premultiplied, so soft edges and translucent layers stack without
// dark fringes; the finished canvas turns into an engine Image.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/types.h"

namespace art {

// A straight (not premultiplied) colour with opacity, each channel 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

constexpr Rgba rgb(int r, int g, int b, float a = 1) {
  return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, a};
}
inline Rgba with_alpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }
inline Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Multiplies the colour (not the opacity) by f: f < 1 darkens, f > 1 lightens.
inline Rgba shade(Rgba c, float f) {
  return {std::min(1.f, c.r * f), std::min(1.f, c.g * f), std::min(1.f, c.b * f), c.a};
}

// The length of (x, y); std::hypot guards against overflow that pixel distances never reach, and is slow.
inline float len2d(float x, float y) { return std::sqrt(x * x + y * y); }

inline float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float smoothstep(float e0, float e1, float x) {
  float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
// Coverage of a pixel by a shape from its signed distance (negative inside), one pixel of blur.
inline float coverage(float d) { return clamp01(0.5f - d); }

// A rectangle of pixels, x1 and y1 excluded.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
inline Box box_around(float cx, float cy, float hw, float hh) {
  return {static_cast<int>(std::floor(cx - hw)), static_cast<int>(std::floor(cy - hh)),
          static_cast<int>(std::ceil(cx + hw)) + 1, static_cast<int>(std::ceil(cy + hh)) + 1};
}

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h) : w_(w), h_(h), rows_(h), px_(static_cast<std::size_t>(w) * h * 4, 0.f) {}
  // A band of a w x h canvas: only its rows from `top` are held, and every
  // drawing is clipped to them (see paint_in_bands).
  static Canvas band(int w, int h, int top, int rows) {
    Canvas c;
    c.w_ = w;
    c.h_ = h;
    c.top_ = top;
    c.rows_ = rows;
    c.px_.assign(static_cast<std::size_t>(w) * rows * 4, 0.f);
    return c;
  }

  int width() const { return w_; }
  int height() const { return h_; }
  float cx() const { return w_ * 0.5f; }
  float cy() const { return h_ * 0.5f; }
  Box all() const { return {0, 0, w_, h_}; }
  Box clip(Box b) const {
    return {std::max(b.x0, 0), std::max(b.y0, top_), std::min(b.x1, w_), std::min(b.y1, top_ + rows_)};
  }

  float* at(int x, int y) { return &px_[(static_cast<std::size_t>(y - top_) * w_ + x) * 4]; }
  const float* at(int x, int y) const { return &px_[(static_cast<std::size_t>(y - top_) * w_ + x) * 4]; }

  // Paints colour c over the pixel with opacity c.a × cov.
  void blend(int x, int y, Rgba c, float cov) {
    float a = c.a * cov;
    if (a <= 0) return;
    float* p = at(x, y);
    float k = 1 - a;
    p[0] = c.r * a + p[0] * k;
    p[1] = c.g * a + p[1] * k;
    p[2] = c.b * a + p[2] * k;
    p[3] = a + p[3] * k;
  }
  // Paints a premultiplied pixel over this one.
  void blend_premul(int x, int y, const float* s) {
    if (s[3] <= 0) return;
    float* p = at(x, y);
    float k = 1 - s[3];
    for (int i = 0; i < 4; ++i) p[i] = s[i] + p[i] * k;
  }
  // The premultiplied colour at a point in pixel units (pixel centres at .5), bilinear, transparent outside.
  void sample(float x, float y, float out[4]) const {
    x -= 0.5f;
    y -= 0.5f;
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    const int xs[4] = {ix, ix + 1, ix, ix + 1}, ys[4] = {iy, iy, iy + 1, iy + 1};
    out[0] = out[1] = out[2] = out[3] = 0;
    for (int k = 0; k < 4; ++k) {
      if (xs[k] < 0 || ys[k] < top_ || xs[k] >= w_ || ys[k] >= top_ + rows_) continue;
      const float* p = at(xs[k], ys[k]);
      for (int i = 0; i < 4; ++i) out[i] += p[i] * w[k];
    }
  }
  // Paints another canvas over this one with its top left at (x, y), scaled in opacity.
  void draw_canvas(const Canvas& src, int x, int y, float opacity = 1);
  // Paints another canvas centred on (cx, cy), scaled and turned by angle (radians, clockwise on screen).
  void draw_canvas_turned(const Canvas& src, float cx, float cy, float scale, float angle, float opacity = 1);

  // Reduces opacity everywhere by the factor f (erases gently).
  void fade(float f) {
    for (float& v : px_) v *= f;
  }

  eng::Image to_image() const;
  // Turns the rows held into the same rows of `img` (w x h).
  void to_rows_of(eng::Image& img) const;

 private:
  int w_ = 0, h_ = 0;
  int top_ = 0, rows_ = 0;  // the rows held: all of them but in a band
  std::vector<float> px_;
};

// Paints a large picture a band of rows at a time: paint(band) draws the whole
// picture into each band, clipped to its rows, so the pixels are those of one
// canvas, while a canvas's 16 bytes a pixel are held for a band only.
template <class Paint>
eng::Image paint_in_bands(int w, int h, Paint&& paint) {
  constexpr int kBandRows = 100;
  eng::Image img(w, h);
  for (int top = 0; top < h; top += kBandRows) {
    Canvas band = Canvas::band(w, h, top, std::min(kBandRows, h - top));
    paint(band);
    band.to_rows_of(img);
  }
  return img;
}

// Paints field(px, py) -> Rgba (opacity included) into every pixel of the box.
template <class Field>
void paint(Canvas& c, Box b, Field&& field) {
  b = c.clip(b);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      Rgba col = field(x + 0.5f, y + 0.5f);
      if (col.a > 0) c.blend(x, y, col, 1);
    }
}

// Fills the shape sdf(px, py) < 0 inside the box with colour(px, py, d), anti-aliased at its edge.
template <class Sdf, class Colour>
void fill(Canvas& c, Box b, Sdf&& sdf, Colour&& colour) {
  b = c.clip(b);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float d = sdf(px, py);
      if (d >= 0.5f) continue;
      c.blend(x, y, colour(px, py, d), coverage(d));
    }
}

// Fills a shape in one flat colour.
template <class Sdf>
void fill_flat(Canvas& c, Box b, Sdf&& sdf, Rgba col) {
  fill(c, b, sdf, [col](float, float, float) { return col; });
}

// A soft shadow or glow of a shape: full colour deep inside, fading out over radius on both sides of its edge.
template <class Sdf>
void soft(Canvas& c, Box b, Sdf&& sdf, Rgba col, float radius) {
  b = c.clip(b);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      float d = sdf(x + 0.5f, y + 0.5f);
      if (d >= radius) continue;
      c.blend(x, y, col, 1 - smoothstep(-radius, radius, d));
    }
}

// Paints the band of a shape's edge, inside, from depth 0 to width: a rim for bevels and outlines.
template <class Sdf, class Colour>
void rim(Canvas& c, Box b, Sdf&& sdf, float width, Colour&& colour) {
  b = c.clip(b);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float d = sdf(px, py);
      if (d >= 0.5f || d <= -width - 0.5f) continue;
      float cov = coverage(d) * clamp01(d + width + 0.5f);
      c.blend(x, y, colour(px, py, d), cov);
    }
}

}  // namespace art
