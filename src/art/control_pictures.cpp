// Buttons, the dialog panel, the check box and the music and sound toggles.
#include <cmath>

#include "art/palette.h"
#include "art/pictures.h"
#include "art/shapes.h"

namespace art {
namespace {

struct ButtonColours {
  Rgba top, bottom, lip;
};

// A raised rounded button: soft shadow, a darker lip below, a face shaded top to bottom,
// a gloss over its upper half and a fine outline. hh is the half height of face and lip together.
void raised(Canvas& c, float cx, float cy, float hw, float hh, float r, const ButtonColours& col, float lip) {
  const float fy = cy - lip * 0.5f, fhh = hh - lip * 0.5f;
  auto body = [=](float px, float py) { return rounded_box(px, py, cx, cy, hw, hh, r); };
  auto face = [=](float px, float py) { return rounded_box(px, py, cx, fy, hw, fhh, r); };
  soft(c, c.all(), [=](float px, float py) { return rounded_box(px, py, cx + 2, cy + 5, hw - 2, hh - 2, r); },
       kShadow, std::max(4.f, hh * 0.16f));
  fill_flat(c, c.all(), body, col.lip);
  fill(c, c.all(), face, [&](float, float py, float) { return mix(col.top, col.bottom, clamp01((py - (fy - fhh)) / (2 * fhh))); });
  // Gloss: a lighter band over the upper part of the face, kept off its edge.
  fill(c, c.all(),
       [=](float px, float py) {
         return intersect(rounded_box(px, py, cx, fy - fhh * 0.45f, hw - r * 0.35f, fhh * 0.42f, r * 0.6f),
                          face(px, py) + 3);
       },
       [&](float, float py, float) {
         float t = clamp01((py - (fy - fhh)) / fhh);
         return with_alpha(kWhite, 0.32f * (1 - t));
       });
  rim(c, c.all(), body, 1.6f, [&](float, float, float) { return with_alpha(shade(col.lip, 0.75f), 0.9f); });
}

ButtonColours coral() { return {kButtonTop, kButtonBottom, kButtonLip}; }
ButtonColours muted() { return {rgb(176, 184, 196), rgb(140, 150, 166), rgb(98, 106, 122)}; }

eng::Image button_image(int w, int h) {
  Canvas c(w, h);
  const float lip = h * 0.09f;
  raised(c, w * 0.5f, h * 0.5f - 2, w * 0.5f - 8, h * 0.5f - 9, h * 0.42f, coral(), lip);
  return c.to_image();
}

// A white icon with a soft dark shadow, given by its distance field.
template <class Sdf>
void icon(Canvas& c, Sdf&& sdf) {
  soft(c, c.all(), [&](float px, float py) { return sdf(px - 1.5f, py - 3); }, rgb(60, 20, 20, 0.35f), 3);
  fill_flat(c, c.all(), sdf, kWhite);
}

// The "off" slash: a dark red stroke with a white edge, from top left to bottom right.
void slash(Canvas& c, float cx, float cy, float r) {
  auto stroke = [=](float px, float py) { return capsule(px, py, cx - r, cy - r, cx + r, cy + r, 6); };
  fill_flat(c, c.all(), [&](float px, float py) { return stroke(px, py) - 4; }, kWhite);
  fill_flat(c, c.all(), stroke, rgb(170, 24, 36));
}

// A pair of beamed eighth notes centred on (cx, cy).
float note_sdf(float px, float py, float cx, float cy) {
  const float tilt = -0.35f, cs = std::cos(tilt), sn = std::sin(tilt);
  auto head = [&](float hx, float hy) {
    float dx = px - hx, dy = py - hy;
    return ellipse(dx * cs - dy * sn, dx * sn + dy * cs, 0, 0, 11.5f, 8.5f);
  };
  const float lx = cx - 15, rx = cx + 17, ly = cy + 20, ry = cy + 14;
  float d = unite(head(lx, ly), head(rx, ry));
  d = unite(d, capsule(px, py, lx + 9, ly - 2, lx + 9, cy - 22, 3.2f));
  d = unite(d, capsule(px, py, rx + 9, ry - 2, rx + 9, cy - 28, 3.2f));
  // The beam, a parallelogram between the stems' tops.
  const float bx0 = lx + 6, bx1 = rx + 12, slope = (cy - 24 - (cy - 18)) / (bx1 - bx0);
  const float mid = cy - 23.5f + slope * (px - bx0);
  d = unite(d, std::max(std::fabs(py - mid) - 5.5f, std::max(bx0 - px, px - bx1)));
  return d;
}

// A loudspeaker with two sound waves, centred on (cx, cy).
float speaker_sdf(float px, float py, float cx, float cy, bool waves) {
  static const std::vector<Pt> cone = {{-30, -10}, {-17, -10}, {2, -27}, {2, 27}, {-17, 10}, {-30, 10}};
  float d = polygon(px - cx, py - cy, cone);
  d = d - 2;  // rounds the corners a little
  if (waves) {
    d = unite(d, arc(px, py, cx + 4, cy, 16, 3.4f, -0.8f, 0.8f));
    d = unite(d, arc(px, py, cx + 4, cy, 29, 3.4f, -0.85f, 0.85f));
  }
  return d;
}

eng::Image toggle_image(bool on, bool music) {
  const int size = 120;
  Canvas c(size, size);
  const float m = size * 0.5f;
  raised(c, m, m - 2, 50, 52, 50, on ? coral() : muted(), 7);
  const float iy = m - 5;
  if (music)
    icon(c, [&](float px, float py) { return note_sdf(px, py, m - 1, iy + 2); });
  else
    icon(c, [&](float px, float py) { return speaker_sdf(px, py, m - 2, iy, on); });
  if (!on) slash(c, m, iy, 27);
  return c.to_image();
}

}  // namespace

eng::PictureDef button_picture() { return make_picture("button", {button_image(300, 110)}); }
eng::PictureDef button_wide_picture() { return make_picture("button_wide", {button_image(560, 130)}); }

// A sheet of warm paper with rounded corners, a soft shadow and a fine double border.
eng::PictureDef panel_picture() {
  const int w = 900, h = 700;
  // Painted a band at a time: a whole canvas of it would take 10.1 MB.
  return make_picture("panel", {paint_in_bands(w, h, [&](Canvas& c) {
    const float cx = w * 0.5f, cy = h * 0.5f, hw = w * 0.5f - 26, hh = h * 0.5f - 26, r = 48;
    soft(c, c.all(), [=](float px, float py) { return rounded_box(px, py, cx + 4, cy + 12, hw - 8, hh - 8, r); },
         rgb(70, 45, 25, 0.42f), 22);
    auto sheet = [=](float px, float py) { return rounded_box(px, py, cx, cy, hw, hh, r); };
    fill(c, c.all(), sheet, [&](float, float py, float) { return mix(kPaperTop, kPaperBottom, clamp01(py / h)); });
    // A frame in the warm amber of the player's tiles, darker toward the foot.
    rim(c, c.all(), sheet, 9, [&](float, float py, float) {
      return mix(rgb(232, 186, 110), rgb(190, 130, 58), clamp01(py / h));
    });
    rim(c, c.all(), [=](float px, float py) { return rounded_box(px, py, cx, cy, hw - 16, hh - 16, r - 14); }, 2,
        [&](float, float, float) { return with_alpha(kPaperEdge, 0.7f); });
  })});
}

eng::PictureDef checkbox_picture() {
  std::vector<eng::Image> frames;
  for (int ticked = 0; ticked < 2; ++ticked) {
    const int size = 90;
    Canvas c(size, size);
    const float m = size * 0.5f;
    auto box = [=](float px, float py) { return rounded_box(px, py, m, m, 34, 34, 12); };
    soft(c, c.all(), [=](float px, float py) { return rounded_box(px, py, m + 1.5f, m + 3.5f, 33, 33, 12); },
         kShadow, 4);
    fill(c, c.all(), box, [&](float, float py, float) { return mix(rgb(255, 253, 247), rgb(246, 236, 216), py / size); });
    // The box is sunk a little: shade along its top inner edge.
    rim(c, c.all(), box, 7, [&](float, float py, float d) {
      float top = clamp01((m - py) / 34);
      return with_alpha(rgb(140, 100, 50), 0.25f * top * (1 - clamp01(-d / 7)));
    });
    rim(c, c.all(), box, 3.5f, [&](float, float, float) { return rgb(120, 86, 56); });
    if (ticked) {
      auto tick = [=](float px, float py) {
        return unite(capsule(px, py, m - 20, m + 1, m - 5, m + 17, 7.5f),
                     capsule(px, py, m - 5, m + 17, m + 24, m - 22, 7.5f));
      };
      soft(c, c.all(), [&](float px, float py) { return tick(px - 1.5f, py - 3); }, rgb(10, 20, 60, 0.35f), 3);
      fill(c, c.all(), tick, [&](float, float py, float) { return mix(kBlue, kBlueDark, clamp01((py - 20) / 50)); });
    }
    frames.push_back(c.to_image());
  }
  return make_picture("checkbox", std::move(frames));
}

eng::PictureDef music_toggle_picture() {
  return make_picture("music_toggle", {toggle_image(true, true), toggle_image(false, true)});
}

eng::PictureDef sound_toggle_picture() {
  return make_picture("sound_toggle", {toggle_image(true, false), toggle_image(false, false)});
}

}  // namespace art
