#pragma once
// The engine's own value types. No SDL type crosses into game code.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Colours are stored blue in the top byte, then green, then red in the low byte.
using Colour = std::uint32_t;
constexpr Colour bgr(int r, int g, int b) {
  return (static_cast<Colour>(b & 255) << 16) | (static_cast<Colour>(g & 255) << 8) | static_cast<Colour>(r & 255);
}
constexpr int colour_red(Colour c) { return static_cast<int>(c & 255); }
constexpr int colour_green(Colour c) { return static_cast<int>((c >> 8) & 255); }
constexpr int colour_blue(Colour c) { return static_cast<int>((c >> 16) & 255); }
inline constexpr Colour kWhite = 16777215;
inline constexpr Colour kBlack = 0;
inline constexpr Colour kBlue = 16711680;
inline constexpr Colour kDarkRed = 128;
inline constexpr Colour kYellow = 65535;
inline constexpr Colour kGrey = 8421504;

// The game's three fonts, sized 40, 65 and 100 design units.
enum class Font { Cartoon40, Cartoon65, Cartoon100 };
const char* font_name(Font f);
double font_size(Font f);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  Font font = Font::Cartoon40;
  Colour colour = kBlack;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double xscale = 1, yscale = 1;
  double alpha = 1;
  // Wrapping at blanks to lines no wider than this, measured before scaling.
  // A negative width never wraps; a width of 0 breaks at every blank.
  double wrap_width = -1;
  // Distance between line tops before scaling; negative: the font's own line height.
  double line_sep = -1;
};

// A style centred horizontally on its x, at one scale both ways: the usual
// form of the game's labels.
inline TextStyle centred_style(Font font, Colour colour, double scale, VAlign valign = VAlign::Middle) {
  TextStyle s;
  s.font = font;
  s.colour = colour;
  s.halign = HAlign::Center;
  s.valign = valign;
  s.xscale = s.yscale = scale;
  return s;
}

// An RGBA picture frame, 4 bytes a pixel in the order R, G, B, A, rows top first.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
};

// A picture of numbered frames, all of one size, drawn around its origin.
// Game code places and scales a picture by its size in picture units; the
// frames may hold fewer pixels than that (drawn at the resolution the display
// needs), and are stretched to the size when drawn.
// A picture of many frames, few of which a match shows (one per letter), may
// come with its frames' sizes only and a drawer that paints one frame's pixels
// when that frame is first shown; nothing keeps them but whoever asked.
struct PictureDef {
  std::string name;
  std::vector<Image> frames;
  double origin_x = -1, origin_y = -1;  // picture units; negative: the centre of the frame
  double width = 0, height = 0;         // picture units; 0: the frames' size in pixels
  // Paints frame i at its size in `frames`; null when every frame comes with its pixels.
  std::function<Image(std::size_t)> draw_frame;
  // Painted when shown, but all shown soon after the first (a tile's turn):
  // drawn ahead, frame by frame, with the pictures that come with their pixels.
  bool paint_ahead = false;
  double frame_width() const { return width > 0 ? width : frames.empty() ? 0 : frames[0].width; }
  double frame_height() const { return height > 0 ? height : frames.empty() ? 0 : frames[0].height; }
  // The same picture with its frames' sizes only, none of their pixels.
  PictureDef sizes_only() const {
    PictureDef shape;
    shape.name = name;
    shape.origin_x = origin_x;
    shape.origin_y = origin_y;
    shape.width = width;
    shape.height = height;
    shape.draw_frame = draw_frame;
    shape.paint_ahead = paint_ahead;
    for (const Image& frame : frames) {
      Image sized;
      sized.width = frame.width;
      sized.height = frame.height;
      shape.frames.push_back(std::move(sized));
    }
    return shape;
  }
  // The pixels of frame i: the frame itself, or painted into `drawn` if it came with its size only.
  const Image& pixels(std::size_t i, Image& drawn) const {
    const Image& frame = frames[i];
    if (!frame.rgba.empty() || !draw_frame) return frame;
    drawn = draw_frame(i);
    return drawn;
  }
};

using PictureId = int;
inline constexpr PictureId kNoPicture = -1;

// A sound in memory: mono samples in [-1, 1].
struct SoundClip {
  int sample_rate = 44100;
  std::vector<float> samples;
};

// The keys the game plays with besides the back key (Escape and Backspace).
// BackTab is Tab with Shift held.
enum class Key { None, Left, Right, Up, Down, Space, Enter, Tab, BackTab };

// Input as the backends deliver it, in design units.
enum class InputKind { PointerDown, PointerMove, PointerUp, RightDown, RightUp, WheelDown, BackKey, KeyPress, Quit };
struct InputEvent {
  InputKind kind = InputKind::PointerMove;
  double x = 0, y = 0;
  Key key = Key::None;  // for KeyPress
};

// A pointer coordinate in design units, brought into a range far beyond any
// screen (a pointer there is simply off it) so that no later sum or
// conversion to a whole number can overflow; a coordinate that is no number
// at all counts as 0.
inline constexpr double kPointerReach = 1e6;
inline double clamp_pointer(double v) {
  if (!(v == v)) return 0;  // NaN
  return v < -kPointerReach ? -kPointerReach : v > kPointerReach ? kPointerReach : v;
}

}  // namespace eng
