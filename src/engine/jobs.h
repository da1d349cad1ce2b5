#pragma once
// How start-up's independent jobs (drawing pictures, making sounds) run: each
// on a thread of its own where the platform has threads; one after another on
// the calling thread, when their results are asked for, where it has none (the
// browser build).
#include <future>

namespace eng {
inline constexpr std::launch kJobLaunch =
#ifdef __EMSCRIPTEN__
    std::launch::deferred;
#else
    std::launch::async;
#endif
}  // namespace eng
