// The score pop-ups, the medals and the victory picture.
#include <cmath>
#include <string>

#include "art/palette.h"
#include "art/pictures.h"
#include "art/shapes.h"
#include "art/text_art.h"

namespace art {
namespace {

struct Metal {
  Rgba light, mid, dark;
};
const Metal kBronze{rgb(240, 178, 120), rgb(200, 122, 62), rgb(118, 62, 24)};
const Metal kSilver{rgb(252, 253, 255), rgb(198, 204, 214), rgb(112, 120, 136)};
const Metal kGoldMetal{kGoldLight, kGold, kGoldDark};

// Polished metal lit from the top left: t runs from the lit side (0) to the far side (1).
Rgba metal(const Metal& m, float t) {
  t = clamp01(t);
  return t < 0.5f ? mix(m.light, m.mid, t * 2) : mix(m.mid, m.dark, (t - 0.5f) * 2);
}

// A five-pointed star, point up.
std::vector<Pt> star(float cx, float cy, float r) { return star_points(cx, cy, r, r * 0.45f, 5, -kPi / 2); }

// With `star` false the face is plain, for a text written over the medal.
eng::Image medal_image(const Metal& m, bool star = true) {
  const int size = 200;
  Canvas c(size, size);
  const float cx = 100, cy = 124, r = 60;
  // The ribbon: two straps meeting behind the medal, dark blue with a white stripe.
  const Rgba strap = rgb(40, 80, 170), strap_dark = rgb(26, 54, 124);
  const std::vector<Pt> left_pts = {{42, 0}, {86, 0}, {112, 92}, {80, 100}};
  const std::vector<Pt> right_pts = {{114, 0}, {158, 0}, {120, 100}, {88, 92}};
  auto strap_l = [&](float px, float py) { return polygon(px, py, left_pts); };
  auto strap_r = [&](float px, float py) { return polygon(px, py, right_pts); };
  const Box straps = {36, 0, 166, 106}, disc_box = box_around(cx, cy, r + 14, r + 14);
  soft(c, straps, [&](float px, float py) { return unite(strap_l(px - 2, py - 3), strap_r(px - 2, py - 3)); },
       kShadow, 3);
  fill_flat(c, straps, strap_r, strap_dark);
  fill_flat(c, straps, [&](float px, float py) { return intersect(strap_r(px, py), std::fabs(px - (136 - py * 0.3f)) - 5); },
            with_alpha(kWhite, 0.85f));
  fill_flat(c, straps, strap_l, strap);
  fill_flat(c, straps, [&](float px, float py) { return intersect(strap_l(px, py), std::fabs(px - (64 + py * 0.3f)) - 5); },
            with_alpha(kWhite, 0.9f));
  // The disc: shadow, a bevelled rim, a slightly sunk centre and a raised star.
  soft(c, disc_box, [=](float px, float py) { return circle(px, py, cx + 3, cy + 6, r - 2); }, kShadow, 8);
  auto disc = [=](float px, float py) { return circle(px, py, cx, cy, r); };
  fill(c, disc_box, disc, [&](float px, float py, float) {
    return metal(m, 0.5f + ((px - cx) * 0.6f + (py - cy) * 0.8f) / (2 * r));
  });
  auto inner = [=](float px, float py) { return circle(px, py, cx, cy, r - 10); };
  fill(c, disc_box, inner, [&](float px, float py, float) {
    return metal(m, 0.5f - ((px - cx) * 0.6f + (py - cy) * 0.8f) / (2.6f * r));
  });
  if (star) {
    const auto pts = art::star(cx, cy + 2, 34);
    auto star_sdf = [&](float px, float py) { return polygon(px, py, pts) - 2; };
    soft(c, disc_box, [&](float px, float py) { return star_sdf(px - 2, py - 3); }, with_alpha(m.dark, 0.5f), 3);
    fill(c, disc_box, star_sdf, [&](float px, float py, float) {
      return metal(m, 0.35f + ((px - cx) * 0.6f + (py - cy) * 0.8f) / (1.6f * r));
    });
  }
  rim(c, disc_box, disc, 1.5f, [&](float, float, float) { return m.dark; });
  // A gloss across the upper left.
  paint(c, disc_box, [&](float px, float py) {
    if (disc(px, py) > -3) return Rgba{0, 0, 0, 0};
    float e = ellipse(px, py, cx - 18, cy - 26, 34, 18);
    return with_alpha(kWhite, 0.35f * (1 - smoothstep(-8, 6, e)));
  });
  return c.to_image();
}

// The colours of one side's pop-ups: the player's warm gold, the computer's
// coral red of its sparks, so that a glance tells whose points they are; both
// dark-edged, to read over the cream tiles, the dark tiles and the screen alike.
struct PopupColours {
  Rgba glow_low, glow_high, top, bottom_low, bottom_high, outline, shadow;
};

const PopupColours kPlayerPopup{rgb(255, 250, 220), rgb(255, 214, 120), rgb(255, 244, 170), rgb(255, 176, 36),
                                rgb(246, 110, 40),  rgb(96, 44, 12),    rgb(60, 30, 10, 0.45f)};
const PopupColours kComputerPopup{rgb(255, 240, 236), rgb(255, 190, 180), rgb(255, 226, 216), rgb(240, 92, 70),
                                  rgb(196, 32, 44),   rgb(64, 10, 14),    rgb(40, 8, 10, 0.45f)};

// 180 x 120: grown to two and a half times over its flight it stays about the
// size of the tile in hand.
eng::Image popup_image(int points, const PopupColours& k) {
  const int w = 180, h = 120;
  Canvas c(w, h);
  std::string text = "+";
  text += std::to_string(points);
  // Bigger scores glow stronger.
  const float warm = points >= 27 ? 1.f : points >= 9 ? 0.6f : points >= 3 ? 0.3f : 0.f;
  soft(c, c.all(), [&](float px, float py) { return ellipse(px, py, w * 0.5f, h * 0.5f, 72, 42); },
       with_alpha(mix(k.glow_low, k.glow_high, warm), 0.55f), 16);
  LabelStyle st;
  st.top = k.top;
  st.bottom = mix(k.bottom_low, k.bottom_high, warm);
  st.outline = k.outline;
  st.outline_px = 4;
  st.shadow = k.shadow;
  st.shadow_dx = 2;
  st.shadow_dy = 4;
  st.shadow_blur = 3;
  draw_label(c, text, points >= 27 ? 90 : 100, w * 0.5f, h * 0.5f, st);
  return c.to_image();
}

}  // namespace

eng::PictureDef score_popup_picture() {
  const PopupColours& k = kPlayerPopup;
  return make_picture("score_popup", {popup_image(1, k), popup_image(3, k), popup_image(9, k), popup_image(27, k)});
}

eng::PictureDef comp_score_popup_picture() {
  const PopupColours& k = kComputerPopup;
  return make_picture("comp_score_popup", {popup_image(1, k), popup_image(3, k), popup_image(9, k), popup_image(27, k)});
}

eng::PictureDef medal_picture() {
  return make_picture("medal", {medal_image(kBronze), medal_image(kSilver), medal_image(kGoldMetal)});
}

// The medals of the achievements panel: the same medals with a plain face.
eng::PictureDef medal_face_picture() {
  return make_picture("medal_face",
                      {medal_image(kBronze, false), medal_image(kSilver, false), medal_image(kGoldMetal, false)});
}

// A golden cup before a burst of soft rays, a ribbon across its foot reading "Victory!", stars around.
eng::PictureDef victory_picture() {
  const int w = 900, h = 600;
  // Painted a band at a time: a whole canvas of it would take 8.6 MB.
  return make_picture("victory", {paint_in_bands(w, h, [&](Canvas& c) {
    const float cx = w * 0.5f, cy = 250;
    // Rays: alternating soft wedges fading outward.
    paint(c, box_around(cx, cy, 300, 300), [&](float px, float py) {
      float dx = px - cx, dy = py - cy;
      float rr = len2d(dx, dy);
      if (rr >= 300) return Rgba{0, 0, 0, 0};
      float a = std::atan2(dy, dx);
      float band = 0.5f + 0.5f * std::cos(a * 14);
      float fade = 1 - smoothstep(80, 300, rr);
      return with_alpha(rgb(255, 226, 120), 0.55f * fade * smoothstep(0.35f, 0.65f, band));
    });
    soft(c, box_around(cx, cy, 182, 182), [&](float px, float py) { return circle(px, py, cx, cy, 120); },
         rgb(255, 244, 200, 0.7f), 60);

    // The cup: bowl, two handles, stem and a stepped foot.
    auto bowl = [&](float px, float py) {
      float top = 108, bottom = 300;
      float t = clamp01((py - top) / (bottom - top));
      float half = 118 * std::sqrt(std::max(0.f, 1 - t * t * t * 0.92f));
      float d = std::max(std::fabs(px - cx) - half, std::max(top - py, py - bottom));
      return d;
    };
    auto handles = [&](float px, float py) {
      return unite(arc(px, py, cx - 118, 170, 44, 11, kPi * 0.5f, kPi * 1.5f),
                   arc(px, py, cx + 118, 170, 44, 11, -kPi * 0.5f, kPi * 0.5f));
    };
    const std::vector<Pt> stem_pts = {{cx - 18, 290}, {cx + 18, 290}, {cx + 34, 360}, {cx - 34, 360}};
    auto stem = [&](float px, float py) { return polygon(px, py, stem_pts); };
    auto foot = [&](float px, float py) {
      return unite(rounded_box(px, py, cx, 372, 70, 14, 8), rounded_box(px, py, cx, 400, 96, 18, 10));
    };
    auto cup = [&](float px, float py) { return unite(unite(bowl(px, py), handles(px, py)), unite(stem(px, py), foot(px, py))); };
    const Box cup_box = {static_cast<int>(cx) - 190, 80, static_cast<int>(cx) + 200, 440};
    soft(c, cup_box, [&](float px, float py) { return cup(px - 6, py - 10); }, kShadow, 14);
    fill(c, cup_box, cup, [&](float px, float, float) { return metal(kGoldMetal, 0.2f + (px - cx + 130) / 330); });
    // The bowl's rim, seen from slightly above, and a long highlight down its left side.
    fill(c, cup_box, [&](float px, float py) { return ellipse(px, py, cx, 110, 118, 16); },
         [&](float px, float, float) { return metal(kGoldMetal, 0.9f - (px - cx + 118) / 400); });
    fill(c, cup_box, [&](float px, float py) { return ellipse(px, py, cx, 112, 104, 10); },
         [&](float, float, float) { return kGoldDark; });
    fill(c, cup_box, [&](float px, float py) { return capsule(px, py, cx - 74, 150, cx - 50, 262, 9); },
         [&](float, float py, float) { return with_alpha(kWhite, 0.55f * (1 - clamp01((py - 150) / 130))); });
    const auto big_star = star(cx, 205, 44);
    fill(c, box_around(cx, 205, 50, 50), [&](float px, float py) { return polygon(px, py, big_star) - 2; },
         [&](float, float, float) { return rgb(255, 248, 200); });
    rim(c, cup_box, cup, 2, [&](float, float, float) { return with_alpha(kGoldDark, 0.9f); });

    // Sparkling stars round the cup.
    const float sx[] = {150, 250, 640, 760, 110, 800};
    const float sy[] = {120, 60, 70, 140, 300, 320};
    const float sr[] = {26, 16, 20, 28, 14, 18};
    for (int i = 0; i < 6; ++i) {
      const auto pts = star_points(sx[i], sy[i], sr[i], sr[i] * 0.42f, 4, -kPi / 2);
      const Box b = box_around(sx[i], sy[i], sr[i] * 1.4f, sr[i] * 1.4f);
      soft(c, b, [&](float px, float py) { return circle(px, py, sx[i], sy[i], sr[i] * 0.4f); },
           rgb(255, 214, 90, 0.55f), sr[i] * 0.9f);
      fill_flat(c, b, [&](float px, float py) { return polygon(px, py, pts) - 1.5f; }, kGoldDark);
      fill(c, b, [&](float px, float py) { return polygon(px, py, pts); },
           [&](float, float py, float) { return mix(rgb(255, 250, 210), kGold, clamp01((py - sy[i] + sr[i]) / (2 * sr[i]))); });
    }

    // The ribbon: folded tails behind, the band in front, the caption on it.
    const float ry = 468;
    const Rgba band_top = kButtonTop, band_bottom = kButtonBottom, tail = kButtonLip;
    const std::vector<Pt> tail_l = {{cx - 400, ry - 30}, {cx - 300, ry - 30}, {cx - 300, ry + 60}, {cx - 400, ry + 60},
                                     {cx - 370, ry + 15}};
    const std::vector<Pt> tail_r = {{cx + 300, ry - 30}, {cx + 400, ry - 30}, {cx + 370, ry + 15}, {cx + 400, ry + 60},
                                     {cx + 300, ry + 60}};
    auto tails = [&](float px, float py) { return unite(polygon(px, py, tail_l), polygon(px, py, tail_r)); };
    auto band = [&](float px, float py) {
      float bend = 18 * std::cos((px - cx) / 340 * kPi * 0.5f);  // bows upward in the middle
      return std::max(std::fabs(px - cx) - 330, std::fabs(py - (ry - bend)) - 50);
    };
    const Box ribbon_box = box_around(cx, ry + 10, 420, 100);
    soft(c, ribbon_box, [&](float px, float py) { return unite(tails(px - 4, py - 8), band(px - 4, py - 8)); }, kShadow,
         10);
    fill_flat(c, ribbon_box, tails, tail);
    fill(c, ribbon_box, band, [&](float px, float py, float) {
      float bend = 18 * std::cos((px - cx) / 340 * kPi * 0.5f);
      return mix(band_top, band_bottom, clamp01((py - (ry - bend - 50)) / 100));
    });
    LabelStyle st;
    st.top = kWhite;
    st.bottom = rgb(255, 236, 210);
    st.outline = rgb(120, 30, 40);
    st.outline_px = 5;
    st.shadow = rgb(60, 10, 20, 0.4f);
    st.shadow_dx = 2;
    st.shadow_dy = 5;
    st.shadow_blur = 3;
    draw_label(c, "Victory!", 92, cx, ry - 18, st);
  })});
}

}  // namespace art
