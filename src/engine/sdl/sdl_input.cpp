/*
 * Turns SDL events into engine events while remembering where the pointer last was. translate()
 * picks the event type and passes it to key_down(), finger() or at_mouse(). The last two first
 * store the new position in design units, and every event returned carries the stored one, so
 * keys, wheel and quit report the pointer's latest place. The conversion uses a fit that both
 * setters recompute, so they may be called in either order.
 */
#include "engine/sdl/sdl_input.h"

#include <algorithm>

namespace eng {

void InputTranslator::set_window_size(int w, int h) {
  // At least 1 each way keeps the fit's scale above zero; design_x() and design_y() divide by it.
  window_w_ = std::max(1, w);
  window_h_ = std::max(1, h);
  refit();
}

void InputTranslator::set_view(double view_w, double view_h) {
  // A view without width is ignored whole, its height too, and the earlier fit stays.
  if (view_w <= 0) return;
  view_w_ = view_w;
  view_h_ = view_h > 0 ? view_h : 0;
  refit();
}

InputEvent InputTranslator::at_mouse(InputKind kind, int x, int y) {
  // A 540-point window filled by a 1080-wide view has scale 0.5 and no side bar, so x = 270
  // becomes 540.
  last_x_ = design_x(x);
  last_y_ = design_y(y);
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
  last_x_ = design_x(f.x * window_w_);
  last_y_ = design_y(f.y * window_h_);
  if (type == SDL_FINGERDOWN) return at_pointer(InputKind::PointerDown);
  if (type == SDL_FINGERMOTION) return at_pointer(InputKind::PointerMove);
  // The lift has already updated the position; now the next finger to go down can steer. One still
  // resting on the screen stays ignored, as its moves match no tracked finger.
  finger_.reset();
  return at_pointer(InputKind::PointerUp);
}

std::optional<InputEvent> InputTranslator::key_down(const SDL_KeyboardEvent& k) const {
  const SDL_Keycode sym = k.keysym.sym;
  // The arrows repeat while held; the other keys act once a press.
  Key key = Key::None;
  if (sym == SDLK_LEFT) key = Key::Left;
  if (sym == SDLK_RIGHT) key = Key::Right;
  if (sym == SDLK_UP) key = Key::Up;
  if (sym == SDLK_DOWN) key = Key::Down;
  if (key != Key::None) return InputEvent{InputKind::KeyPress, last_x_, last_y_, key};
  if (k.repeat != 0) return std::nullopt;
  if (sym == SDLK_BACKSPACE || sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) return at_pointer(InputKind::BackKey);
  if (sym == SDLK_SPACE) key = Key::Space;
  if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) key = Key::Enter;
  if (sym == SDLK_TAB) key = (k.keysym.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
  if (key == Key::None) return std::nullopt;
  return InputEvent{InputKind::KeyPress, last_x_, last_y_, key};
}

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return at_pointer(InputKind::Quit);
    case SDL_KEYDOWN:
      return key_down(e.key);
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
      // A flipped wheel reports the opposite sign, so negating it gives both settings one meaning;
      // only a negative y makes an event.
      const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (y < 0) return at_pointer(InputKind::WheelDown);
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace eng
