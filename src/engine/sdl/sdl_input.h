#pragma once
// Turns SDL's mouse, touch, wheel, key and quit events into the engine's input
// events in design units. A touch is followed by mouse events that SDL makes
// up from it; those are dropped so that one touch is one press. Only the first
// finger on the screen steers the pointer.
#include <SDL.h>

#include <optional>

#include "engine/sdl/view_fit.h"
#include "engine/types.h"

namespace eng {

class InputTranslator {
 public:
  // The window's size in points (mouse positions are in points, not pixels)
  // and the part of the design space shown in it, fitted as view_fit.h says
  // (a height of 0: the view's width fills the window's).
  void set_window_size(int w, int h);
  void set_view(double view_w, double view_h);

  // The engine event for `e`, or nothing when it is not one the game takes.
  std::optional<InputEvent> translate(const SDL_Event& e);

 private:
  double design_x(double points) const { return clamp_pointer((points - fit_.x) / fit_.scale); }
  double design_y(double points) const { return clamp_pointer((points - fit_.y) / fit_.scale); }
  void refit() { fit_ = fit_view(window_w_, window_h_, view_w_, view_h_); }
  InputEvent at_pointer(InputKind kind) const { return {kind, last_x_, last_y_}; }
  InputEvent at_mouse(InputKind kind, int x, int y);
  std::optional<InputEvent> key_down(const SDL_KeyboardEvent& k) const;
  std::optional<InputEvent> finger(const SDL_TouchFingerEvent& f, Uint32 type);

  double window_w_ = 1, window_h_ = 1, view_w_ = 1080, view_h_ = 0;
  ViewFit fit_ = fit_view(1, 1, 1080, 0);
  double last_x_ = 0, last_y_ = 0;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace eng
