/*
 * Finds the part of a picture that is not clear, can halve that part's pixels, and works out where
 * a part lands when its whole frame is drawn to a given rectangle. Parts are in the frame's own
 * pixels throughout, so the rectangle from the scan serves both the halving and the placing.
 * Nothing is kept between calls.
 */
#include "engine/sdl/texture_trim.h"

#include <algorithm>
#include <cstddef>

namespace eng {

PixelRect visible_part(const Image& img) {
  // Too few bytes for the stated size gives an empty part, so the scan cannot read past the end.
  if (img.width <= 0 || img.height <= 0 ||
      img.rgba.size() < static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4)
    return {};
  return visible_part(img.rgba.data(), img.width, img.height, static_cast<std::size_t>(img.width) * 4, 3);
}

// Takes four bytes a pixel, alpha at alpha_byte within each; pitch is the bytes from row to row,
// which may exceed width * 4.
PixelRect visible_part(const std::uint8_t* pixels, int width, int height, std::size_t pitch, int alpha_byte) {
  const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
  const std::size_t h = height > 0 ? static_cast<std::size_t>(height) : 0;
  if (w == 0 || h == 0 || !pixels) return {};
  std::size_t left = w, right = 0, top = h, bottom = 0;  // right and bottom one past the last
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* alpha = pixels + y * pitch + alpha_byte;
    std::size_t first = 0;
    while (first < w && alpha[first * 4] == 0) ++first;
    if (first == w) continue;
    // Needs no bounds check: the pixel at first is not clear and stops it.
    std::size_t last = w;
    while (alpha[(last - 1) * 4] == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (left >= right) return {};
  // One clear pixel is kept on each side where the frame has room, so smoothed edges fade out:
  // columns 3 to 5 of 8 become x 2, width 5.
  left = left > 0 ? left - 1 : 0;
  top = top > 0 ? top - 1 : 0;
  right = std::min(w, right + 1);
  bottom = std::min(h, bottom + 1);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

HalfPart halved_part(const Image& img, const PixelRect& part) {
  HalfPart half;
  if (part.empty() || img.width <= 0 || img.height <= 0 ||
      img.rgba.size() < static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4)
    return half;
  // One more clear pixel round the part, out to even edges: a clear border of
  // one pixel at half size, and the same pixels as the whole frame halved
  // (within the frame, so that a frame's edge draws as the whole frame's does).
  const auto even_below = [](int v) { return v - (v % 2 + 2) % 2; };
  // Both round correctly below zero too: even_below(-3) is -4, so even_above(3) is 4.
  const auto even_above = [&](int v) { return -even_below(-v); };
  const int left = std::max(0, even_below(part.x - 1)), top = std::max(0, even_below(part.y - 1));
  // A frame 7 wide may be covered up to 8, one column past its edge.
  const int right = std::min(even_above(img.width), even_above(part.x + part.w + 1));
  const int bottom = std::min(even_above(img.height), even_above(part.y + part.h + 1));
  half.covers = {left, top, right - left, bottom - top};
  half.pixels = Image(half.covers.w / 2, half.covers.h / 2);
  for (int y = 0; y < half.pixels.height; ++y)
    for (int x = 0; x < half.pixels.width; ++x) {
      unsigned sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = half.covers.x + 2 * x + dx, sy = half.covers.y + 2 * y + dy;
          // Pixels outside the frame count as clear: they add nothing, yet alpha is still divided
          // by 4.
          if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height) continue;
          const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(sy) * img.width + sx) * 4];
          // Colour is weighted by alpha so that clear pixels do not darken edges: one opaque red
          // among three clear stays 255 red, with alpha (255 + 2) / 4 = 64.
          for (int i = 0; i < 3; ++i) sum[i] += p[i] * p[3];
          sum[3] += p[3];
        }
      if (sum[3] == 0) continue;  // clear stays clear (and black, as the pictures keep it)
      std::uint8_t* o = &half.pixels.rgba[(static_cast<std::size_t>(y) * half.pixels.width + x) * 4];
      for (int i = 0; i < 3; ++i) o[i] = static_cast<std::uint8_t>((sum[i] + sum[3] / 2) / sum[3]);
      o[3] = static_cast<std::uint8_t>((sum[3] + 2) / 4);
    }
  return half;
}

FloatRect place_part(const FloatRect& whole, const PixelRect& part, int frame_w, int frame_h, bool mirror_x,
                     bool mirror_y) {
  if (frame_w <= 0 || frame_h <= 0 || (part.x == 0 && part.y == 0 && part.w == frame_w && part.h == frame_h))
    return whole;
  // Mirrored, the margin on the far side comes first: in a frame 10 wide, x 2 and width 3 start at
  // 5.
  const int from_left = mirror_x ? frame_w - part.x - part.w : part.x;
  const int from_top = mirror_y ? frame_h - part.y - part.h : part.y;
  // Each edge from whole pixel counts, so that parts sharing an edge meet exactly.
  const double left = whole.x + from_left * whole.w / frame_w;
  const double right = whole.x + (from_left + part.w) * whole.w / frame_w;
  const double top = whole.y + from_top * whole.h / frame_h;
  const double bottom = whole.y + (from_top + part.h) * whole.h / frame_h;
  return {left, top, right - left, bottom - top};
}

}  // namespace eng
