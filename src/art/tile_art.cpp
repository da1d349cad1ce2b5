#include "art/tile_art.h"

#include <array>
#include <cmath>
#include <string>

#include "art/shapes.h"
#include "art/text_mask.h"

namespace art {
namespace {

// The letter's width factor and shift per turn frame, as the tile in hand squashes it;
// the body's face follows the same numbers so that letter and face stay together.
constexpr std::array<float, kTurnFrames> kWidth = {1,    0.875f, 0.75f,  0.625f, 0.5f,  0.375f, 0.175f, 0.05f, 0,
                                                   0.05f, 0.175f, 0.375f, 0.5f,   0.625f, 0.75f,  0.875f, 1};
constexpr std::array<float, kTurnFrames> kShift = {0,      0.125f, 0.25f,  0.375f, 0.5f,   0.625f,
                                                   5,      10,     0,      -10,    -5,     -0.675f,
                                                   -0.5f,  -0.375f, -0.25f, -0.125f, 0};
// The letter is drawn at 0.75 of the picture's size and shifted by 1000 / 1080 design units per unit.
constexpr float kShiftToPixels = 1000.f / 1080.f / 0.75f;

// The outward normal of a shape at a point, from its distance field.
template <class Sdf>
void normal_at(Sdf&& sdf, float px, float py, float& nx, float& ny) {
  nx = sdf(px + 1, py) - sdf(px - 1, py);
  ny = sdf(px, py + 1) - sdf(px, py - 1);
  float l = len2d(nx, ny);
  if (l > 1e-6f) {
    nx /= l;
    ny /= l;
  }
}

// How much a surface facing (nx, ny) catches the light from the top left, -1..1.
inline float lit(float nx, float ny) { return -(nx * 0.6f + ny * 0.8f); }

}  // namespace

TileGeometry TileGeometry::at(float s) {
  TileGeometry g;
  g.scale = s;
  g.half_w *= s;
  g.half_h *= s;
  g.corner *= s;
  g.lip *= s;
  g.thickness *= s;
  return g;
}

float turn_width(int frame) { return kWidth[static_cast<std::size_t>(std::clamp(frame, 0, kTurnFrames - 1))]; }
float turn_letter_shift(int frame) {
  return -kShift[static_cast<std::size_t>(std::clamp(frame, 0, kTurnFrames - 1))] * kShiftToPixels;
}

std::shared_ptr<const TileFace> make_tile_face(const TilePalette& pal, float scale) {
  auto face = std::make_shared<TileFace>();
  const TileGeometry g = TileGeometry::at(scale);
  face->geo = g;
  const int pad = 4;
  face->tex = Canvas(static_cast<int>(std::ceil(2 * g.half_w)) + 2 * pad,
                     static_cast<int>(std::ceil(2 * g.half_h + g.lip)) + 2 * pad);
  Canvas& c = face->tex;
  const float fx = pad + g.half_w, fy = pad + g.half_h;
  face->face_x = fx;
  face->face_y = fy;
  const float hw = g.half_w, hh = g.half_h, r = g.corner, lip = g.lip;

  // The body: the face's outline stretched down by the lip, seen below the face as the front edge.
  auto body = [=](float px, float py) { return rounded_box(px, py, fx, fy + lip * 0.5f, hw, hh + lip * 0.5f, r); };
  fill(c, c.all(), body, [&](float, float py, float) {
    float t = clamp01((py - (fy + hh - r)) / (r + lip));
    return mix(pal.lip_top, pal.lip_bottom, t);
  });
  // The face, lit from the top left.
  auto top = [=](float px, float py) { return rounded_box(px, py, fx, fy, hw, hh, r); };
  fill(c, c.all(), top, [&](float px, float py, float) {
    float t = clamp01((py - (fy - hh)) / (2 * hh) * 0.8f + (px - (fx - hw)) / (2 * hw) * 0.2f);
    return mix(pal.face_top, pal.face_bottom, t * t * 0.4f + t * 0.6f);
  });
  // A bevel round the face: light on the edges facing the light, shade on the others.
  const float bevel = 16 * scale;
  rim(c, c.all(), top, bevel, [&](float px, float py, float d) {
    float nx, ny;
    normal_at(top, px, py, nx, ny);
    float l = lit(nx, ny);
    float depth = 1 - clamp01(-d / bevel);
    if (l > 0) return with_alpha(kWhite, 0.55f * l * depth);
    return with_alpha(pal.lip_bottom, 0.35f * -l * depth);
  });
  // A soft sheen across the upper left of the face.
  paint(c, box_around(fx, fy, hw, hh), [&](float px, float py) {
    float d = top(px, py);
    if (d > -bevel * 0.5f) return Rgba{0, 0, 0, 0};
    float e = ellipse(px, py, fx - hw * 0.35f, fy - hh * 0.45f, hw * 0.75f, hh * 0.45f);
    float a = pal.sheen * (1 - smoothstep(-hh * 0.3f, hh * 0.1f, e)) * smoothstep(-bevel * 0.5f, -bevel * 1.5f, d);
    return with_alpha(kWhite, a);
  });
  // Fine outlines: the face's edge and the tile's silhouette.
  rim(c, c.all(), top, 2.2f * scale + 0.6f, [&](float, float, float) { return with_alpha(pal.edge, 0.55f); });
  rim(c, c.all(), body, 2.5f * scale + 0.6f, [&](float, float, float) { return with_alpha(pal.lip_bottom, 0.8f); });
  return face;
}

void draw_tile_at_rest(Canvas& c, const TileFace& face, float cx, float cy) {
  const TileGeometry& g = face.geo;
  const float s = g.scale;
  // The tile's centre (face and lip together) is (cx, cy).
  const float by = cy;
  soft(c, box_around(cx + 6 * s, by + 14 * s, g.half_w + 40 * s, g.half_h + g.lip + 40 * s),
       [&](float px, float py) {
         return rounded_box(px, py, cx + 6 * s, by + 14 * s, g.half_w - 4 * s, g.half_h + g.lip * 0.5f - 4 * s,
                            g.corner);
       },
       kShadow, 22 * s);
  const float left = cx - face.face_x, topy = by - g.lip * 0.5f - face.face_y;
  c.draw_canvas(face.tex, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(topy)));
}

Canvas tile_at_rest(const TileFace& face, int size) {
  Canvas c(size, size);
  draw_tile_at_rest(c, face, size * 0.5f, size * 0.5f);
  return c;
}

eng::Image tile_turn_frame(const TileFace& face, const TilePalette& pal, int frame, int size) {
  if (frame <= 0 || frame >= kTurnFrames - 1) return tile_at_rest(face, size).to_image();
  const TileGeometry& g = face.geo;
  const float s = g.scale;
  Canvas c(size, size);
  const float f = turn_width(frame);
  const float side = g.thickness * std::sqrt(std::max(0.f, 1 - f * f));
  const float dir = frame < 8 ? 1.f : -1.f;  // the side shows right of the face first, then left
  const float fc = size * 0.5f + turn_letter_shift(frame) * s;
  const float cy = size * 0.5f;  // the tile's centre, face and lip together
  const float hh = g.half_h + g.lip * 0.5f;
  const float fw = g.half_w * f;  // half width of the squashed face

  // The silhouette: the squashed face swept sideways through the tile's thickness.
  const float sil_cx = fc + dir * side * 0.5f, sil_hw = fw + side * 0.5f;
  const float sil_r = std::min(g.corner, sil_hw);
  auto silhouette = [=](float px, float py) { return rounded_box(px, py, sil_cx, cy, sil_hw, hh, sil_r); };
  soft(c, box_around(sil_cx + 6 * s, cy + 14 * s, sil_hw + 40 * s, hh + 40 * s),
       [&](float px, float py) {
         return rounded_box(px, py, sil_cx + 6 * s, cy + 14 * s, std::max(1.f, sil_hw - 4 * s), hh - 4 * s, sil_r);
       },
       kShadow, 22 * s);
  // The side: lighter next to the face, darker toward its far edge, lit more as it turns toward the light.
  const float side_light = frame < 8 ? 1.0f : 0.8f;
  fill(c, box_around(sil_cx, cy, sil_hw + 2, hh + 2), silhouette, [&](float px, float py, float) {
    float t = side > 0 ? clamp01(dir * (px - (fc + dir * fw)) / side) : 0.5f;
    float v = clamp01((py - (cy - hh)) / (2 * hh));
    return shade(mix(pal.side_light, pal.side_dark, 0.35f * t + 0.45f * v), side_light);
  });
  rim(c, box_around(sil_cx, cy, sil_hw + 2, hh + 2), silhouette, 2.5f * s + 0.6f,
      [&](float, float, float) { return with_alpha(pal.lip_bottom, 0.8f); });

  // The face squashed to width f, each pixel averaging the texels it covers; it darkens as it turns away.
  if (f > 0) {
    // Turned away from the light the face darkens toward the warm tone of its own edge, not toward grey.
    const float light = 0.86f + 0.14f * f, tint = 0.45f * (1 - f);
    const Rgba warm = shade(pal.lip_top, 0.9f);
    const int n = std::max(1, static_cast<int>(std::ceil(1 / f)));
    const float left = fc - face.face_x * f, top = cy - g.lip * 0.5f - face.face_y;
    Box b = c.clip({static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                    static_cast<int>(std::ceil(left + face.tex.width() * f)) + 1,
                    static_cast<int>(std::ceil(top + face.tex.height())) + 1});
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x) {
        float acc[4] = {0, 0, 0, 0}, one[4];
        for (int k = 0; k < n; ++k) {
          float px = x + (k + 0.5f) / n;
          face.tex.sample((px - left) / f, y + 0.5f - top, one);
          for (int i = 0; i < 4; ++i) acc[i] += one[i];
        }
        acc[3] /= n;
        const float tc[3] = {warm.r, warm.g, warm.b};
        for (int i = 0; i < 3; ++i) acc[i] = (acc[i] / n * (1 - tint) + tc[i] * acc[3] * tint) * light;
        c.blend_premul(x, y, acc);
      }
  }
  return c.to_image();
}

LetterSet letter_set(float cap_height) {
  const int probe = 200;
  Mask h = text_line("H", probe);
  Box ink = ink_box(h);
  LetterSet set;
  float cap = static_cast<float>(std::max(1, ink.y1 - ink.y0));
  set.px_size = std::max(8, static_cast<int>(std::lround(probe * cap_height / cap)));
  Mask big = text_line("H", set.px_size);
  Box bink = ink_box(big);
  set.cap_center = 0.5f * (bink.y0 + bink.y1);
  set.cap_height = static_cast<float>(bink.y1 - bink.y0);
  return set;
}

void draw_tile_letter(Canvas& c, const LetterSet& set, int letter, const TilePalette& pal, float scale, float cx,
                      float cy) {
  const std::string text(1, static_cast<char>('A' + letter));
  Mask m = text_line(text, set.px_size);
  Box ink = ink_box(m);
  if (ink.x1 <= ink.x0) return;
  const int left = static_cast<int>(std::lround(cx - 0.5f * (ink.x0 + ink.x1)));
  const int top = static_cast<int>(std::lround(cy - set.cap_center));
  const float cap_top = cy - set.cap_height * 0.5f, cap_h = set.cap_height;
  // A soft shadow below and right: the letter stands slightly off the face.
  const int blur = std::max(1, static_cast<int>(5 * scale)), pad = 3 * blur;
  Mask soft_mask = blurred(m, blur, pad);
  draw_mask(c, soft_mask, left - pad + static_cast<int>(std::lround(3 * scale)),
            top - pad + static_cast<int>(std::lround(7 * scale)),
            [&](float, float) { return with_alpha(pal.letter_shadow, 1); }, pal.letter_shadow.a);
  // The letter: darker toward its foot, with a gloss over its upper part.
  draw_mask(c, m, left, top, [&](float, float py) {
    float t = clamp01((py - cap_top) / cap_h);
    Rgba col = mix(pal.letter_top, pal.letter_bottom, t);
    if (t < 0.45f) col = mix(col, pal.letter_gloss, 0.35f * (1 - t / 0.45f));
    return col;
  });
}

Canvas letter_picture(int letter, const TilePalette& pal, const TileGeometry& geo, const LetterSet& set, int size) {
  Canvas c(size, size);
  draw_tile_letter(c, set, letter, pal, geo.scale, geo.face_cx(size), geo.face_cy(size));
  return c;
}

eng::Image cell_picture(int size) {
  Canvas c(size, size);
  const float s = size / 120.f;
  const float m = size * 0.5f;
  // The grout between squares fills the whole picture, so neighbouring cells join up.
  fill_flat(c, c.all(), [&](float px, float py) { return rounded_box(px, py, m, m, m + 1, m + 1, 0); },
            rgb(222, 206, 178));
  // The square's well, slightly sunk: shaded where it faces the light, lit where it faces away.
  auto well = [&](float px, float py) { return rounded_box(px, py, m, m, m - 4.5f * s, m - 4.5f * s, 14 * s); };
  fill(c, c.all(), well, [&](float, float py, float) {
    return mix(rgb(246, 238, 220), rgb(240, 229, 206), clamp01(py / size));
  });
  rim(c, c.all(), well, 7 * s, [&](float px, float py, float d) {
    float nx, ny;
    normal_at(well, px, py, nx, ny);
    float l = lit(nx, ny);
    float depth = 1 - clamp01(-d / (7 * s));
    if (l > 0) return with_alpha(rgb(150, 118, 76), 0.30f * l * depth);
    return with_alpha(kWhite, 0.55f * -l * depth);
  });
  return c.to_image();
}

}  // namespace art
