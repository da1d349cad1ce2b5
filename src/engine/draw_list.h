#pragma once
// One frame as the backends draw it: pictures, filled rectangles and lines of
// text in design units, back to front. The engine builds it in its drawing
// phase; the backends only rasterise it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/types.h"

namespace eng {

// A frame of a picture, placed by its origin at (x, y).
struct SpriteCmd {
  PictureId picture = kNoPicture;
  int frame = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counter-clockwise
  Colour blend = kWhite;
  double alpha = 1;
  bool additive = false;
};

struct RectCmd {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour = kBlack;
  double alpha = 1;
};

// One line of text with its top-left corner at (x, y); width and height are
// the line's size in design units after scaling, so every backend places it
// exactly where the engine laid it out.
struct TextCmd {
  std::string text;
  Font font = Font::Cartoon40;
  double x = 0, y = 0, width = 0, height = 0;
  double xscale = 1, yscale = 1;
  Colour colour = kBlack;
  double alpha = 1;
};

struct DrawCmd {
  enum class Kind : std::uint8_t { Sprite, Rect, Text };
  Kind kind = Kind::Sprite;
  std::uint32_t index = 0;  // into the list of its kind
};

struct DrawList {
  double view_width = 1080, view_height = 1920;
  Colour background = kWhite;
  std::vector<SpriteCmd> sprites;
  std::vector<RectCmd> rects;
  std::vector<TextCmd> texts;
  std::vector<DrawCmd> order;  // back to front

  void clear() {
    sprites.clear();
    rects.clear();
    texts.clear();
    order.clear();
  }
  void add(const SpriteCmd& c) {
    order.push_back({DrawCmd::Kind::Sprite, static_cast<std::uint32_t>(sprites.size())});
    sprites.push_back(c);
  }
  void add(const RectCmd& c) {
    order.push_back({DrawCmd::Kind::Rect, static_cast<std::uint32_t>(rects.size())});
    rects.push_back(c);
  }
  void add(TextCmd c) {
    order.push_back({DrawCmd::Kind::Text, static_cast<std::uint32_t>(texts.size())});
    texts.push_back(std::move(c));
  }
};

}  // namespace eng
