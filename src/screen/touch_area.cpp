/*
 * Grows the element's bounds about their centre in screen units, then stores the result as its hit
 * box.
 */
#include "screen/touch_area.h"

#include <algorithm>

void widen_touch_area(eng::Element& e, double least_w, double least_h, std::optional<double> left) {
  eng::Element::Box b = e.bounds().value_or(eng::Element::Box{e.x, e.y, e.x, e.y});
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  const double half_w = std::max(b.right - b.left, least_w) / 2, half_h = std::max(b.bottom - b.top, least_h) / 2;
  b = {cx - half_w, cy - half_h, cx + half_w, cy + half_h};
  if (left) b.left = std::min(b.left, *left);
  // The hit box is kept in offsets before scaling.
  const double sx = e.xscale != 0 ? e.xscale : 1, sy = e.yscale != 0 ? e.yscale : 1;
  // Bounds 40 wide centred on e.x = 100 with least_w 100 become 50 to 150; at xscale 0.5 the
  // offsets are -100 and 100.
  e.hit_box = eng::Element::Box{(b.left - e.x) / sx, (b.top - e.y) / sy, (b.right - e.x) / sx, (b.bottom - e.y) / sy};
}
