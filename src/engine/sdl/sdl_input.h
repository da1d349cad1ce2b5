#pragma once
// Turns SDL's mouse, touch, wheel, key and quit events into the engine's input
// events in design units. A touch is followed by mouse events that SDL makes
// up from it; those are dropped so that one touch is one press. Only the first
// finger on the screen steers the pointer.
#include <SDL.h>

#include <optional>

#include "engine/types.h"

namespace eng {

class InputTranslator {
 public:
  // The window's size in points (mouse positions are in points, not pixels)
  // and the width of the design space shown across it.
  void set_window_size(int w, int h);
  void set_view_width(double view_w);

  // The engine event for `e`, or nothing when it is not one the game takes.
  std::optional<InputEvent> translate(const SDL_Event& e);

 private:
  double to_design(double points) const { return points * view_w_ / window_w_; }
  InputEvent at_pointer(InputKind kind) const { return {kind, last_x_, last_y_}; }
  InputEvent at_mouse(InputKind kind, int x, int y);
  std::optional<InputEvent> finger(const SDL_TouchFingerEvent& f, Uint32 type);

  double window_w_ = 1, window_h_ = 1, view_w_ = 1080;
  double last_x_ = 0, last_y_ = 0;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace eng
