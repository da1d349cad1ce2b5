#include "engine/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/backend.h"
#include "engine/engine.h"

namespace eng {
namespace {

// FLIPWORD_FRAME_TIMES=N prints how long each of the first N frames took on
// this thread (its step, and its showing when it was shown) to stderr.
long frames_to_time() {
  static const long n = [] {
    const char* v = std::getenv("FLIPWORD_FRAME_TIMES");
    return v ? std::max(0L, std::strtol(v, nullptr, 10)) : 0L;
  }();
  return n;
}

double ms_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

long run_frame_loop_pass(Engine& engine, Backend& backend, long budget) {
  bool quit = false;
  for (const InputEvent& e : backend.poll_events()) {
    if (e.kind == InputKind::Quit) quit = true;
    engine.push_input(e);
  }
  const long due = budget > 0 ? std::min<long>(backend.frames_due(), budget) : backend.frames_due();
  long stepped = 0;
  auto t0 = std::chrono::steady_clock::now();
  // Only the last of them is shown, so only the last is drawn.
  for (long i = 0; i < due && !engine.quit_requested(); ++i) {
    if (i > 0 && engine.frame() <= frames_to_time()) {
      std::fprintf(stderr, "frame %ld: %.1f ms (not shown)\n", engine.frame(), ms_since(t0));
      t0 = std::chrono::steady_clock::now();
    }
    engine.step_frame(i + 1 == due);
    ++stepped;
  }
  // Closing the window ends the program whatever the screens make of it.
  if (quit) engine.end_program();
  if (stepped > 0 && !engine.quit_requested()) engine.present();
  if (stepped > 0 && engine.frame() <= frames_to_time())
    std::fprintf(stderr, "frame %ld: %.1f ms\n", engine.frame(), ms_since(t0));
  return stepped;
}

void run_frame_loop(Engine& engine, Backend& backend, long max_frames) {
  long stepped = 0;
  while (!engine.quit_requested() && (max_frames <= 0 || stepped < max_frames))
    stepped += run_frame_loop_pass(engine, backend, max_frames > 0 ? max_frames - stepped : 0);
}

}  // namespace eng
