#include "art/text_art.h"

#include <cmath>

#include "art/text_mask.h"

namespace art {

void draw_label(Canvas& c, const std::string& text, int px_size, float cx, float cy, const LabelStyle& st) {
  Mask m = text_line(text, px_size);
  Box ink = ink_box(m);
  if (ink.x1 <= ink.x0) return;
  // Centre of the ink within the mask; masks are drawn turned about their own centre.
  const float ix = 0.5f * (ink.x0 + ink.x1), iy = 0.5f * (ink.y0 + ink.y1);
  const float cs = std::cos(st.angle), sn = std::sin(st.angle);
  // The mask centre moves with the turn so that the ink stays centred on (cx, cy).
  const float ox = 0.5f * m.w - ix, oy = 0.5f * m.h - iy;
  const float tx = cx + ox * cs - oy * sn, ty = cy + ox * sn + oy * cs;
  const float top_y = cy - 0.5f * (ink.y1 - ink.y0), height = static_cast<float>(std::max(1, ink.y1 - ink.y0));
  if (st.shadow.a > 0) {
    const int pad = 3 * st.shadow_blur + st.outline_px + 2;
    Mask fat = st.outline_px > 0 ? text_line(text, px_size, st.outline_px) : m;
    Mask sh = blurred(fat, st.shadow_blur, pad);
    draw_mask_turned(c, sh, tx + st.shadow_dx, ty + st.shadow_dy, 1, st.angle,
                     [&](float, float) { return with_alpha(st.shadow, 1); }, st.shadow.a);
  }
  if (st.outline_px > 0 && st.outline.a > 0) {
    Mask fat = text_line(text, px_size, st.outline_px);
    draw_mask_turned(c, fat, tx, ty, 1, st.angle, [&](float, float) { return with_alpha(st.outline, 1); },
                     st.outline.a);
  }
  draw_mask_turned(c, m, tx, ty, 1, st.angle, [&](float, float py) {
    return mix(st.top, st.bottom, clamp01((py - top_y) / height));
  });
}

}  // namespace art
