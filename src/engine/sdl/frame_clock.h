#pragma once
// The fixed 60 fps step of the window's loop, counted from a wall clock in
// ticks (the performance counter), kept free of SDL so it can be tested alone.
#include <cstdint>

namespace eng {

class FrameClock {
 public:
  // At most this many frames are stepped in one call: after a long stall the
  // game skips the backlog instead of spiralling into ever longer catch-ups.
  // A browser calls once per frame it shows, which on a slow phone is 5 to 15
  // times a second: it may step up to a quarter of a second at once, so that
  // the game keeps real time there.
#ifdef __EMSCRIPTEN__
  static constexpr int kMaxFramesPerCall = 15;
#else
  static constexpr int kMaxFramesPerCall = 4;
#endif

  FrameClock(std::uint64_t ticks_per_second, int fps = 60);

  // How many frames are due at `now` (0 when the next one is still ahead);
  // the frames returned are consumed.
  int take_due(std::uint64_t now);
  // Ticks from `now` until the next frame is due (0 when one is due already).
  std::uint64_t ticks_until_next(std::uint64_t now) const;
  std::uint64_t ticks_per_frame() const { return period_; }

 private:
  std::uint64_t period_;
  std::uint64_t next_ = 0;
  bool started_ = false;
};

}  // namespace eng
