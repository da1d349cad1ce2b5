#include "engine/sdl/sdl_input.h"

#include <algorithm>

namespace eng {

void InputTranslator::set_window_size(int w, int h) {
  window_w_ = std::max(1, w);
  window_h_ = std::max(1, h);
}

void InputTranslator::set_view_width(double view_w) {
  if (view_w > 0) view_w_ = view_w;
}

InputEvent InputTranslator::at_mouse(InputKind kind, int x, int y) {
  last_x_ = to_design(x);
  last_y_ = to_design(y);
  return at_pointer(kind);
}

std::optional<InputEvent> InputTranslator::finger(const SDL_TouchFingerEvent& f, Uint32 type) {
  if (f.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // made up from the mouse
  if (type == SDL_FINGERDOWN) {
    if (finger_) return std::nullopt;  // a second finger does not move the pointer
    finger_ = f.fingerId;
  } else if (!finger_ || *finger_ != f.fingerId) {
    return std::nullopt;
  }
  // Finger positions are fractions of the window.
  last_x_ = to_design(f.x * window_w_);
  last_y_ = to_design(f.y * window_h_);
  if (type == SDL_FINGERDOWN) return at_pointer(InputKind::PointerDown);
  if (type == SDL_FINGERMOTION) return at_pointer(InputKind::PointerMove);
  finger_.reset();
  return at_pointer(InputKind::PointerUp);
}

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return at_pointer(InputKind::Quit);
    case SDL_KEYDOWN:
      if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_ESCAPE ||
                                 e.key.keysym.sym == SDLK_AC_BACK))
        return at_pointer(InputKind::BackKey);
      return std::nullopt;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return finger(e.tfinger, e.type);
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return at_mouse(InputKind::PointerMove, e.motion.x, e.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT)
        return at_mouse(down ? InputKind::PointerDown : InputKind::PointerUp, e.button.x, e.button.y);
      if (e.button.button == SDL_BUTTON_RIGHT)
        return at_mouse(down ? InputKind::RightDown : InputKind::RightUp, e.button.x, e.button.y);
      return std::nullopt;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (y < 0) return at_pointer(InputKind::WheelDown);
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace eng
