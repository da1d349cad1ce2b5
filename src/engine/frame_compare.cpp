/*
 * Compares two draw lists command by command and decides from that which frames to show.
 * looks_the_same walks both drawing orders in step and stops at the first difference, leaving each
 * pair to the overload of same for its kind. FrameGate keeps the list last shown and the list last
 * offered, and compares with the caller's tolerance first, then with zero.
 */
#include "engine/frame_compare.h"

#include <cmath>

namespace eng {
namespace {

// An opacity step the eye cannot tell from none: a quarter of one of 255 levels.
constexpr double kAlphaStep = 0.25 / 255;
// Scales are compared relative to a picture the size of the design width, the
// largest a picture is drawn; angles as the turn of a point that far out.
constexpr double kReach = 1080;

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

// The tolerance is a distance, so it is divided by kReach for scales and then turned from radians
// into degrees for angles: 0.5 units allow about 0.00046 of scale and 0.027 degrees. Angles are
// not wrapped, so 0 and 360 count as different.
bool same(const SpriteCmd& a, const SpriteCmd& b, double tol) {
  return a.picture == b.picture && a.frame == b.frame && a.blend == b.blend && a.additive == b.additive &&
         near(a.alpha, b.alpha, kAlphaStep) && near(a.x, b.x, tol) && near(a.y, b.y, tol) &&
         near(a.xscale, b.xscale, tol / kReach) && near(a.yscale, b.yscale, tol / kReach) &&
         near(a.angle, b.angle, tol / kReach * 57.29577951308232);
}

bool same(const RectCmd& a, const RectCmd& b, double tol) {
  return a.colour == b.colour && near(a.alpha, b.alpha, kAlphaStep) && near(a.x1, b.x1, tol) &&
         near(a.y1, b.y1, tol) && near(a.x2, b.x2, tol) && near(a.y2, b.y2, tol);
}

bool same(const TextCmd& a, const TextCmd& b, double tol) {
  return a.font == b.font && a.colour == b.colour && a.text == b.text && near(a.alpha, b.alpha, kAlphaStep) &&
         near(a.x, b.x, tol) && near(a.y, b.y, tol) && near(a.width, b.width, tol) && near(a.height, b.height, tol);
}

template <class Cmd>
bool same_at(const std::vector<Cmd>& a, const std::vector<Cmd>& b, std::uint32_t i, std::uint32_t j, double tol) {
  // An index outside its list counts as a difference, so nothing is read past the end.
  return i < a.size() && j < b.size() && same(a[i], b[j], tol);
}

}  // namespace

bool looks_the_same(const DrawList& shown, const DrawList& next, double tolerance) {
  if (shown.background != next.background || shown.view_width != next.view_width ||
      shown.view_height != next.view_height || shown.order.size() != next.order.size())
    return false;
  for (std::size_t k = 0; k < shown.order.size(); ++k) {
    const DrawCmd& a = shown.order[k];
    const DrawCmd& b = next.order[k];
    if (a.kind != b.kind) return false;
    bool ok = false;
    switch (a.kind) {
      case DrawCmd::Kind::Sprite: ok = same_at(shown.sprites, next.sprites, a.index, b.index, tolerance); break;
      case DrawCmd::Kind::Rect: ok = same_at(shown.rects, next.rects, a.index, b.index, tolerance); break;
      case DrawCmd::Kind::Text: ok = same_at(shown.texts, next.texts, a.index, b.index, tolerance); break;
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace eng

namespace eng {

bool FrameGate::should_show(const DrawList& next, double tolerance) {
  bool show = stale_ || !looks_the_same(shown_, next, tolerance);
  // With tolerance 0.25 and x shown at 10, a first frame at 10.1 is held back because the frame
  // before it was at 10; a second at 10.1 equals its predecessor and is shown.
  if (!show && !looks_the_same(shown_, next, 0)) show = looks_the_same(before_, next, 0);  // at rest
  before_ = next;
  if (show) {
    shown_ = next;
    stale_ = false;
  }
  return show;
}

}  // namespace eng
