// The pictures of the first-play hints: a hand turning a tile over, a tile
// going onto the board, and words of three, four and five tiles.
#include <cmath>
#include <string>

#include "art/palette.h"
#include "art/pictures.h"
#include "art/shapes.h"
#include "art/tile_art.h"

namespace art {
namespace {

constexpr Rgba kSkin = rgb(255, 218, 178);
constexpr Rgba kSkinShade = rgb(236, 176, 132);
constexpr Rgba kCuff = rgb(44, 96, 196);
constexpr Rgba kArrow = rgb(226, 92, 80);  // the buttons' warm coral

// A picture of the engine as a canvas, to be placed inside a larger picture.
Canvas canvas_of(const eng::Image& img) {
  Canvas c(img.width, img.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const std::uint8_t* s = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
      const float a = s[3] / 255.f;
      float* p = c.at(x, y);
      p[0] = s[0] / 255.f * a;
      p[1] = s[1] / 255.f * a;
      p[2] = s[2] / 255.f * a;
      p[3] = a;
    }
  return c;
}

// One part of the hand, filled in skin shaded toward its foot and outlined in ink.
template <class Sdf>
void skin_part(Canvas& c, Box b, Sdf&& sdf, float top, float bottom) {
  fill(c, b, sdf, [&](float, float py, float) { return mix(kSkin, kSkinShade, clamp01((py - top) / (bottom - top))); });
  rim(c, b, sdf, 3, [](float, float, float) { return kInk; });
}

// A cartoon hand pointing with its index finger, the fingertip at (tx, ty),
// the finger turned by angle (radians, clockwise on screen from straight up).
void pointing_hand(Canvas& c, float tx, float ty, float scale, float angle) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  // Screen point to the hand's own frame: fingertip at the origin, wrist downward.
  auto local = [=](float px, float py, float& lx, float& ly) {
    const float dx = px - tx, dy = py - ty;
    lx = (dx * cs + dy * sn) / scale;
    ly = (-dx * sn + dy * cs) / scale;
  };
  auto part = [&](auto&& shape) {
    return [=, &local](float px, float py) {
      float lx, ly;
      local(px, py, lx, ly);
      return shape(lx, ly) * scale;
    };
  };
  const Box b = c.all();
  auto shadow = part([](float x, float y) {
    return unite(capsule(x, y, 0, 10, 0, 80, 14), rounded_box(x, y, 12, 118, 40, 42, 20));
  });
  soft(c, b, [&](float px, float py) { return shadow(px - 4, py - 6); }, kShadow, 6);
  auto cuff = part([](float x, float y) { return rounded_box(x, y, 14, 176, 36, 18, 8); });
  fill_flat(c, b, cuff, kCuff);
  rim(c, b, cuff, 3, [](float, float, float) { return kBlueDark; });
  const float top = ty - 20 * scale, bottom = ty + 170 * scale;
  skin_part(c, b, part([](float x, float y) { return rounded_box(x, y, 14, 120, 38, 40, 20); }), top, bottom);
  skin_part(c, b, part([](float x, float y) { return capsule(x, y, -30, 128, -40, 92, 12); }), top, bottom);
  for (int i = 0; i < 3; ++i) {  // the folded fingers across the palm
    const float fy = 94 + 22.f * i;
    skin_part(c, b, part([=](float x, float y) { return capsule(x, y, 8, fy, 40, fy, 12); }), top, bottom);
  }
  skin_part(c, b, part([](float x, float y) { return capsule(x, y, 0, 12, 0, 100, 14); }), top, bottom);
  // The fingernail.
  fill_flat(c, b, part([](float x, float y) { return rounded_box(x, y, 0, 14, 7, 8, 5); }), rgb(255, 236, 220));
}

// A curved arrow along the circle round (cx, cy) from angle a0 to a1 (radians,
// clockwise on screen from the right), its head at a1.
void curved_arrow(Canvas& c, float cx, float cy, float r, float a0, float a1) {
  const float dir = a1 > a0 ? 1.f : -1.f;
  const float end = a1 - dir * 0.22f;  // the shaft stops under the head
  const float lo = std::min(a0, end), hi = std::max(a0, end);
  auto shaft = [=](float px, float py) { return arc(px, py, cx, cy, r, 6, lo, hi); };
  // The head: a triangle pointing along the circle at a1.
  const float hx = cx + r * std::cos(a1), hy = cy + r * std::sin(a1);
  const float tx = -std::sin(a1) * dir, ty = std::cos(a1) * dir;  // the way the arrow runs
  const float nx = std::cos(a1), ny = std::sin(a1);
  const std::vector<Pt> head = {{hx + tx * 10, hy + ty * 10},
                                {hx - tx * 24 + nx * 20, hy - ty * 24 + ny * 20},
                                {hx - tx * 24 - nx * 20, hy - ty * 24 - ny * 20}};
  auto arrow = [&](float px, float py) { return unite(shaft(px, py), polygon(px, py, head)); };
  soft(c, c.all(), [&](float px, float py) { return arrow(px - 2, py - 3); }, kShadow, 3);
  fill_flat(c, c.all(), [&](float px, float py) { return arrow(px, py) - 3; }, kWhite);
  fill_flat(c, c.all(), arrow, kArrow);
}

// A few squares of the board, the grout between them and their sunk wells.
void board_patch(Canvas& c, float x0, float y0, int cols, int rows, float cell) {
  const Box b = {static_cast<int>(x0) - 2, static_cast<int>(y0) - 2, static_cast<int>(x0 + cols * cell) + 3,
                 static_cast<int>(y0 + rows * cell) + 3};
  fill(c, b, [&](float px, float py) {
    return rounded_box(px, py, x0 + cols * cell / 2, y0 + rows * cell / 2, cols * cell / 2, rows * cell / 2, 6);
  }, [](float, float, float) { return rgb(222, 206, 178); });
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) {
      const float cx = x0 + (k + 0.5f) * cell, cy = y0 + (r + 0.5f) * cell;
      fill(c, b, [&](float px, float py) { return rounded_box(px, py, cx, cy, cell / 2 - 4, cell / 2 - 4, 10); },
           [&](float, float py, float) { return mix(rgb(248, 240, 224), rgb(238, 226, 202), clamp01((py - cy + cell / 2) / cell)); });
    }
}

struct Tiles {
  TilePalette pal = player_tiles();
  std::shared_ptr<const TileFace> face;
  LetterSet set;
  explicit Tiles(float scale) : face(make_tile_face(pal, scale)), set(letter_set(2 * face->geo.half_h * 0.60f)) {}
  Canvas tile(char letter, int size) const { return small_tile(*face, pal, set, letter, size); }
};

}  // namespace

// The tile showing "A", caught turning edge-on, then showing "B"; arrows lead
// from one to the next and a finger swipes the first.
eng::PictureDef flip_hint_picture() {
  const int w = 640, h = 230, size = 150;
  Canvas c(w, h);
  const Tiles t(0.22f);
  const float ty = 90;
  c.draw_canvas(t.tile('A', size), 110 - size / 2, static_cast<int>(ty) - size / 2);
  const Canvas turning = canvas_of(tile_turn_frame(*t.face, t.pal, 5, size));
  c.draw_canvas(turning, 320 - size / 2, static_cast<int>(ty) - size / 2);
  c.draw_canvas(t.tile('B', size), 530 - size / 2, static_cast<int>(ty) - size / 2);
  curved_arrow(c, 215, 110, 80, kPi * 1.22f, kPi * 1.78f);
  curved_arrow(c, 425, 110, 80, kPi * 1.22f, kPi * 1.78f);
  pointing_hand(c, 156, 112, 0.56f, 0.5f);
  return make_picture("flip_hint", {c.to_image()});
}

// A tile below the board on its way, along a dotted path, to a lit square.
eng::PictureDef play_hint_picture() {
  const int w = 640, h = 230, size = 150;
  Canvas c(w, h);
  const float cell = 62;
  board_patch(c, 40, 14, 4, 2, cell);
  // The square the tile goes to glows softly.
  const float gx = 40 + 2.5f * cell, gy = 14 + 0.5f * cell;
  soft(c, c.all(), [&](float px, float py) { return rounded_box(px, py, gx, gy, cell / 2 - 8, cell / 2 - 8, 10); },
       rgb(255, 200, 90, 0.8f), 10);
  // The path: dots along a curve from the tile up to the square.
  const float sx = 500, sy = 110;
  for (int i = 1; i < 9; ++i) {
    const float u = i / 10.f;
    const float px = sx + (gx - sx) * u, py = sy + (gy - sy) * u - 70 * std::sin(u * kPi);
    fill_flat(c, box_around(px, py, 10, 10), [&](float qx, float qy) { return circle(qx, qy, px, py, 6); }, kArrow);
  }
  const std::vector<Pt> head = {{gx + 10, gy + 4}, {gx + 40, gy - 22}, {gx + 44, gy + 14}};
  fill_flat(c, c.all(), [&](float px, float py) { return polygon(px, py, head) - 2; }, kWhite);
  fill_flat(c, c.all(), [&](float px, float py) { return polygon(px, py, head); }, kArrow);
  const Tiles t(0.22f);
  c.draw_canvas(t.tile('A', size), static_cast<int>(sx) - size / 2, static_cast<int>(sy) - size / 2);
  pointing_hand(c, 522, 126, 0.52f, -0.35f);
  return make_picture("play_hint", {c.to_image()});
}

// Three words on the player's tiles, of three, four and five letters, left-aligned
// one under the other (the hint puts each word's points at the end of its row).
eng::PictureDef score_hint_picture() {
  const int w = 480, h = 330, size = 100;
  Canvas c(w, h);
  const Tiles t(0.165f);
  const std::string words[] = {"CAT", "STOP", "STOPS"};
  for (int row = 0; row < 3; ++row)
    for (std::size_t i = 0; i < words[row].size(); ++i) {
      const int cx = 52 + 94 * static_cast<int>(i), cy = 55 + 110 * row;
      c.draw_canvas(t.tile(words[row][i], size), cx - size / 2, cy - size / 2);
    }
  return make_picture("score_hint", {c.to_image()});
}

}  // namespace art
