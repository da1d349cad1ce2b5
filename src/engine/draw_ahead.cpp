#include "engine/draw_ahead.h"

#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {
namespace {

// Drawing makes many large short-lived buffers, on several threads, and a
// window's renderer blocks of 64 KB and more for every frame it draws. Blocks
// of 64 KB and more go straight back to the system when freed (the allocator
// would otherwise raise that bound as they are freed and keep them, and its
// pools would grow ragged between them: 3 MB more in a window's match at a
// bound of 128 KB), and the threads share two pools instead of keeping one each.
void keep_allocator_lean() {
#if defined(__GLIBC__)
  static const bool once = [] {
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_ARENA_MAX, 2);
    return true;
  }();
  (void)once;
#endif
}

// Hands back what the drawing left freed in the allocator's pools.
[[maybe_unused]] void give_back_scratch() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

DrawAhead::DrawAhead() { keep_allocator_lean(); }

void DrawAhead::start(std::vector<std::function<void()>> jobs) {
  if (started_) return;
  started_ = true;
  if (jobs.empty()) return;
#if defined(__EMSCRIPTEN__)
  return;  // the browser build has no threads (see jobs.h): everything is made when first needed
#else
  try {
    thread_ = std::thread([this, jobs = std::move(jobs)] {
      for (const auto& job : jobs) {
        if (stop_.load()) return;
        try {
          job();
        } catch (...) {
          // Left undone: it is made again, and fails in the open, when first needed.
        }
      }
      give_back_scratch();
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
