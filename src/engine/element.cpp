/*
 * Holds an element's motion, timers and hit area; the engine's phases read these values and do the
 * work of each frame. Motion is stored as speed and direction, and velocities are converted to and
 * from that pair.
 */
#include "engine/element.h"

#include <algorithm>
#include <cmath>

#include "engine/angles.h"
#include "engine/engine.h"

namespace eng {

void Element::draw() {
  if (picture == kNoPicture) return;
  // Rounds down, so frame 2.7 shows picture 2 and -0.5 gives -1, which draw_picture wraps to the
  // last one.
  engine().draw_picture(picture, static_cast<int>(std::floor(frame)), x, y, xscale, yscale, angle, blend, alpha);
}

void Element::set_timer(int n, int frames) {
  const auto k = static_cast<std::size_t>(n);
  timers_.at(k) = frames < 1 ? -1 : frames;
  // Before joining there is no frame number to note; the marker is replaced by the current frame
  // when the engine adopts the element.
  timer_started_.at(k) = engine_ ? engine_->frame() : kNotJoined;
}

double Element::hspeed() const { return speed * dcos(direction); }
double Element::vspeed() const { return -speed * dsin(direction); }

void Element::set_velocity(double hs, double vs) {
  speed = std::hypot(hs, vs);
  // Straight motion keeps an exact direction, so that it does not drift sideways.
  if (hs == 0 && vs == 0) return;  // at rest the direction is kept
  if (hs == 0)
    direction = vs < 0 ? 90 : 270;
  else if (vs == 0)
    direction = hs > 0 ? 0 : 180;
  else
    direction = direction_of(hs, vs);
}

void Element::move_towards(double tx, double ty, double spd) {
  // Only the direction is wanted from this call, as the speed it sets is the distance to the
  // target. Already at the target, the old direction stays and spd still applies.
  set_velocity(tx - x, ty - y);
  speed = spd;
}

namespace {
// The extent [lo, hi] of an offset range after scaling, whatever the scale's sign.
void scaled(double a, double b, double scale, double origin, double& lo, double& hi) {
  // A negative scale mirrors the range: offsets -10 to 30 at scale -1 give -30 to 10.
  lo = origin + std::min(a * scale, b * scale);
  hi = origin + std::max(a * scale, b * scale);
}
}  // namespace

std::optional<Element::Box> Element::bounds() const {
  double left, top, right, bottom;
  if (hit_box) {
    left = hit_box->left;
    top = hit_box->top;
    right = hit_box->right;
    bottom = hit_box->bottom;
  } else {
    const PictureDef* def = engine_ ? engine_->picture_def(picture) : nullptr;
    if (!def || def->frames.empty()) return std::nullopt;
    const double w = def->frame_width(), h = def->frame_height();
    // A negative origin stands for the middle of the picture.
    const double ox = def->origin_x < 0 ? w / 2 : def->origin_x;
    const double oy = def->origin_y < 0 ? h / 2 : def->origin_y;
    left = -ox;
    top = -oy;
    right = w - ox;
    bottom = h - oy;
  }
  Box b;
  scaled(left, right, xscale, x, b.left, b.right);
  scaled(top, bottom, yscale, y, b.top, b.bottom);
  return b;
}

bool Element::contains_point(double px, double py) const {
  const auto b = bounds();
  return b && px >= b->left && px <= b->right && py >= b->top && py <= b->bottom;
}

double Element::picture_width() const {
  const PictureDef* def = engine_ ? engine_->picture_def(picture) : nullptr;
  return def ? def->frame_width() : 0;
}

double Element::picture_height() const {
  const PictureDef* def = engine_ ? engine_->picture_def(picture) : nullptr;
  return def ? def->frame_height() : 0;
}

void Element::destroy() {
  if (!alive_) return;
  // Only marks the element, so it can be called from its own reactions; the engine deletes it
  // later.
  alive_ = false;
  if (engine_) engine_->note_destroyed();
}

}  // namespace eng
