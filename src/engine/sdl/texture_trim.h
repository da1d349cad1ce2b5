#pragma once
// A picture frame's texture may hold only the part of the frame that is not
// clear, with a border of one clear pixel: a tile's letter is a small mark in
// the middle of a large frame, and a turning tile is a narrow strip. Drawn
// where that part lies in the whole frame, it looks the same as the whole
// frame: smooth scaling samples the pixels around a point, and every sample
// that reaches past the part's edge meets clear pixels only, which leave what
// is below as it is.
#include "engine/types.h"

namespace eng {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

struct FloatRect {
  double x = 0, y = 0, w = 0, h = 0;
};

// The part of `img` that is not clear (alpha 0), grown by one pixel on each
// side within the frame; empty when every pixel is clear.
PixelRect visible_part(const Image& img);
// The same of `w` x `h` pixels of four bytes, rows `pitch` bytes apart, the
// opacity the byte at `alpha_byte` of each (a rendered line of text).
PixelRect visible_part(const std::uint8_t* pixels, int w, int h, std::size_t pitch, int alpha_byte);

// A part of a frame at half its pixels, for a frame drawn at half its size or
// less: each pixel the average of two by two, colours averaged by their
// opacity so that edges keep their colour. It covers `covers` of the frame
// (the part grown to keep a clear border at half size; what lies past the
// frame's edge counts as clear).
struct HalfPart {
  Image pixels;
  PixelRect covers;
};
HalfPart halved_part(const Image& img, const PixelRect& part);

// Where `part` of a frame of frame_w x frame_h pixels lands when the whole
// frame is drawn into `whole`, mirrored across as `mirror_x` / `mirror_y` say
// (a mirrored frame's part comes from the other side).
FloatRect place_part(const FloatRect& whole, const PixelRect& part, int frame_w, int frame_h, bool mirror_x,
                     bool mirror_y);

}  // namespace eng
