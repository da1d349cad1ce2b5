#include "engine/draw_ahead.h"

#include <system_error>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace eng {
namespace {

// The lowest priority for the calling thread, so that on a single core the
// frames on screen come first; threads it starts inherit it.
void lower_priority() {
#if defined(__linux__)
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
}

}  // namespace

void DrawAhead::start(std::vector<std::function<void()>> jobs) {
  if (started_) return;
  started_ = true;
  if (jobs.empty()) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return;  // no threads: everything is made when first needed
#else
  try {
    thread_ = std::thread([this, jobs = std::move(jobs)] {
      lower_priority();
      for (const auto& job : jobs) {
        if (stop_.load()) return;
        try {
          job();
        } catch (...) {
          // Left undone: it is made again, and fails in the open, when first needed.
        }
      }
    });
  } catch (const std::system_error&) {
    // No thread to spare: everything is made when first needed.
  }
#endif
}

DrawAhead::~DrawAhead() {
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
}

}  // namespace eng
