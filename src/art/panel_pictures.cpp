// The padlock that the achievements panel hangs on a medal not yet earned.
#include "art/palette.h"
#include "art/pictures.h"
#include "art/shapes.h"

namespace art {

// A brass padlock with a steel shackle and a dark keyhole, lit from the top left.
eng::PictureDef padlock_picture() {
  const int w = 120, h = 140;
  Canvas c(w, h);
  const float cx = 60, body_y = 96;
  auto shackle = [=](float px, float py) {
    return unite(arc(px, py, cx, 52, 30, 8, kPi, 2 * kPi),
                 unite(capsule(px, py, cx - 30, 52, cx - 30, 76, 8), capsule(px, py, cx + 30, 52, cx + 30, 76, 8)));
  };
  auto body = [=](float px, float py) { return rounded_box(px, py, cx, body_y, 46, 36, 12); };
  soft(c, c.all(), [&](float px, float py) { return unite(shackle(px - 3, py - 5), body(px - 3, py - 5)); }, kShadow,
       5);
  fill(c, c.all(), shackle, [&](float px, float, float) {
    return mix(rgb(236, 240, 246), rgb(120, 128, 142), clamp01((px - cx + 38) / 76));
  });
  rim(c, c.all(), shackle, 2, [](float, float, float) { return rgb(70, 76, 90); });
  fill(c, c.all(), body, [&](float px, float py, float) {
    return mix(kGoldLight, kGoldDark, clamp01(((px - cx) * 0.5f + (py - body_y) * 0.9f) / 60 + 0.45f));
  });
  rim(c, c.all(), body, 2.5f, [](float, float, float) { return shade(kGoldDark, 0.75f); });
  auto keyhole = [=](float px, float py) {
    static const std::vector<Pt> slot = {{cx - 5, body_y}, {cx + 5, body_y}, {cx + 8, body_y + 20}, {cx - 8, body_y + 20}};
    return unite(circle(px, py, cx, body_y - 4, 9), polygon(px, py, slot));
  };
  fill_flat(c, c.all(), keyhole, rgb(60, 36, 16));
  return make_picture("padlock", {c.to_image()});
}

}  // namespace art
