#pragma once
// When the game falls silent: while its window is minimised or hidden, and
// while a phone app is in the background. Sound goes on where it stopped.
#include <SDL.h>

namespace eng {

class SoundHold {
 public:
  // Takes note of a window or app event; true when the hold changed with it.
  bool note(const SDL_Event& e) {
    const bool before = held();
    if (e.type == SDL_WINDOWEVENT) {
      const auto w = e.window.event;
      if (w == SDL_WINDOWEVENT_MINIMIZED || w == SDL_WINDOWEVENT_HIDDEN) minimised_ = true;
      if (w == SDL_WINDOWEVENT_RESTORED || w == SDL_WINDOWEVENT_MAXIMIZED || w == SDL_WINDOWEVENT_SHOWN)
        minimised_ = false;
    }
    if (e.type == SDL_APP_DIDENTERBACKGROUND) in_background_ = true;
    if (e.type == SDL_APP_DIDENTERFOREGROUND) in_background_ = false;
    return held() != before;
  }
  bool held() const { return minimised_ || in_background_; }

 private:
  bool minimised_ = false, in_background_ = false;
};

}  // namespace eng
