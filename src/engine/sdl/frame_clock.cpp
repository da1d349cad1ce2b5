#include "engine/sdl/frame_clock.h"

#include <algorithm>

namespace eng {

FrameClock::FrameClock(std::uint64_t ticks_per_second, int fps)
    : period_(std::max<std::uint64_t>(1, ticks_per_second / static_cast<std::uint64_t>(std::max(1, fps)))) {}

int FrameClock::take_due(std::uint64_t now) {
  if (!started_) {  // the first call starts the clock with one frame due
    started_ = true;
    next_ = now;
  }
  if (now < next_) return 0;
  const std::uint64_t behind = (now - next_) / period_ + 1;
  if (behind > static_cast<std::uint64_t>(kMaxFramesPerCall)) {
    next_ = now + period_;  // drop the backlog and go on from now
    return kMaxFramesPerCall;
  }
  next_ += behind * period_;
  return static_cast<int>(behind);
}

std::uint64_t FrameClock::ticks_until_next(std::uint64_t now) const {
  if (!started_ || now >= next_) return 0;
  return next_ - now;
}

}  // namespace eng
