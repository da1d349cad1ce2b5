/*
 * Shrinks a picture by area averaging, one direction at a time. spans works out the weights for
 * columns and for rows; the first pass narrows each source row into a float buffer, and the second
 * sums that buffer down the columns. Colour stays multiplied by opacity until the final division,
 * and rounding to bytes happens once, at the end.
 */
#include "art/shrink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {
namespace {

// For each of n output cells over m input cells, the input cells it covers and by how much.
struct Span {
  int first = 0;
  std::vector<float> weights;  // sum to 1
};
// For m = 5, n = 2 a cell is 2.5 inputs wide: the first takes inputs 0, 1, 2 with weights 0.4,
// 0.4, 0.2, the second starts at input 2 with 0.2, 0.4, 0.4.
std::vector<Span> spans(int m, int n) {
  std::vector<Span> out(static_cast<std::size_t>(n));
  const double step = static_cast<double>(m) / n;
  for (int i = 0; i < n; ++i) {
    const double lo = i * step, hi = (i + 1) * step;
    Span& s = out[static_cast<std::size_t>(i)];
    s.first = static_cast<int>(std::floor(lo));
    // The bound m - 1 matters when rounding puts hi just above m, which would otherwise add an
    // input past the end.
    const int last = std::min(m - 1, static_cast<int>(std::ceil(hi)) - 1);
    for (int k = s.first; k <= last; ++k) {
      const double cover = std::min(hi, k + 1.0) - std::max(lo, static_cast<double>(k));
      s.weights.push_back(static_cast<float>(cover / step));
    }
  }
  return out;
}

}  // namespace

eng::Image shrink_image(const eng::Image& src, int w, int h) {
  w = std::clamp(w, 1, std::max(1, src.width));
  h = std::clamp(h, 1, std::max(1, src.height));
  if (w == src.width && h == src.height) return src;
  const std::vector<Span> xs = spans(src.width, w), ys = spans(src.height, h);
  // Rows first: every source row shrunk to w premultiplied pixels.
  std::vector<float> rows(static_cast<std::size_t>(w) * src.height * 4, 0.f);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < w; ++x) {
      const Span& s = xs[static_cast<std::size_t>(x)];
      float* o = &rows[(static_cast<std::size_t>(y) * w + x) * 4];
      for (std::size_t k = 0; k < s.weights.size(); ++k) {
        const std::uint8_t* p = &src.rgba[(static_cast<std::size_t>(y) * src.width + s.first + k) * 4];
        // An opaque 255 beside a fully transparent pixel, half each, sums to 127.5 with opacity
        // 0.5; dividing later gives 255 back.
        const float a = p[3] / 255.f * s.weights[k];
        o[0] += p[0] * a;
        o[1] += p[1] * a;
        o[2] += p[2] * a;
        o[3] += a;
      }
    }
  eng::Image out(w, h);
  for (int y = 0; y < h; ++y) {
    const Span& s = ys[static_cast<std::size_t>(y)];
    for (int x = 0; x < w; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (std::size_t k = 0; k < s.weights.size(); ++k) {
        const float* r = &rows[((static_cast<std::size_t>(s.first) + k) * w + x) * 4];
        for (int i = 0; i < 4; ++i) acc[i] += r[i] * s.weights[k];
      }
      std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      if (acc[3] <= 0.5f / 255.f) continue;  // transparent stays black, as the drawn pictures keep it
      for (int i = 0; i < 3; ++i) o[i] = static_cast<std::uint8_t>(std::clamp(acc[i] / acc[3] + 0.5f, 0.f, 255.f));
      o[3] = static_cast<std::uint8_t>(std::clamp(acc[3] * 255.f + 0.5f, 0.f, 255.f));
    }
  }
  return out;
}

}  // namespace art
