#pragma once
// On-screen elements: position, scale, picture and motion, a per-frame step,
// timers counted in frames and reactions to input over them.
#include <array>
#include <climits>
#include <optional>
#include <string>

#include "engine/types.h"

namespace eng {

class Engine;

class Element {
 public:
  virtual ~Element() = default;

  // What the element is, for dumps and tests ("tile body", "word trail", ...).
  std::string kind = "element";

  double x = 0, y = 0;
  double xstart = 0, ystart = 0;  // where it was created
  double xscale = 1, yscale = 1;
  double angle = 0;               // degrees, counter-clockwise
  double alpha = 1;
  Colour blend = kWhite;
  int depth = 0;                  // smaller is drawn in front
  bool visible = true;

  // Picture of numbered frames; anim_speed frames per frame, negative runs backwards.
  PictureId picture = kNoPicture;
  double frame = 0;
  double anim_speed = 0;

  // Motion, applied every frame after the step: gravity first, then speed and direction.
  double speed = 0;
  double direction = 0;           // degrees, counter-clockwise from the right, 90 up
  double gravity = 0;
  double gravity_direction = 270; // down

  // Whether the element takes pointer input (press, release over, enter, leave).
  // Visibility does not matter for input: an invisible element still takes it.
  bool takes_input = false;

  // The hit area for an element without a picture (or to replace the picture's),
  // as offsets from (x, y) before scaling; unset: the picture's bounds.
  struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
  };
  std::optional<Box> hit_box;

  // ---- reactions, all optional ----
  virtual void on_create() {}                // right after it joins, engine() usable
  virtual void step() {}                     // every frame
  virtual void on_timer(int /*n*/) {}        // timer n ran out
  virtual void on_animation_end() {}         // the picture passed its last (or first) frame
  virtual void on_press() {}                 // pointer pressed over it (topmost only)
  virtual void on_release() {}               // pointer released over it
  virtual void on_release_anywhere() {}      // pointer released anywhere
  virtual void on_right_held() {}            // every frame the right button is held
  virtual void on_wheel_down() {}
  virtual void on_pointer_enter() {}
  virtual void on_pointer_leave() {}
  virtual void on_back_key() {}
  virtual void on_key(Key /*k*/) {}          // a key of the keyboard play (every element)
  virtual void on_destroy() {}               // just before it goes
  // Draws the element; the default draws its picture. Overrides may draw texts.
  virtual void draw();

  // ---- timers: a timer of n frames fires n frames after it is started ----
  // Started in frame F (in any phase, or in the constructor before joining in
  // frame F), it fires in the timer phase of frame F + n. A count below 1 stops it.
  static constexpr int kTimers = 12;
  void set_timer(int n, int frames);
  void stop_timer(int n) { timers_.at(static_cast<std::size_t>(n)) = -1; }
  int timer(int n) const { return timers_.at(static_cast<std::size_t>(n)); }  // frames left, -1 stopped

  // Speed and direction from a velocity and back (y grows downward on screen).
  double hspeed() const;
  double vspeed() const;
  void set_velocity(double hspeed, double vspeed);
  void move_towards(double tx, double ty, double spd);

  // Picture bounds (or hit_box) at the current scale around the origin, in
  // design units; rotation is ignored.
  bool contains_point(double px, double py) const;
  // The same area in design units (left < right, top < bottom); none without a picture or hit box.
  std::optional<Box> bounds() const;
  double picture_width() const;   // unscaled
  double picture_height() const;

  void destroy();                 // leaves at the end of this phase
  bool alive() const { return alive_; }
  bool pointer_over() const { return pointer_over_; }
  Engine& engine() const { return *engine_; }
  long id() const { return id_; }

 private:
  friend class Engine;
  Engine* engine_ = nullptr;
  long id_ = 0;
  long order_ = 0;
  bool alive_ = true;
  bool pointer_over_ = false;
  std::array<int, kTimers> timers_ = [] { std::array<int, kTimers> t{}; t.fill(-1); return t; }();
  // The frame in which each timer was started; it first counts down in the next one.
  static constexpr long kNotJoined = LONG_MAX;
  std::array<long, kTimers> timer_started_{};
};

}  // namespace eng
