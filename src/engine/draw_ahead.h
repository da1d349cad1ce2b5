#pragma once
// One background thread that makes pictures and sounds ahead of their first
// use, so that the first screen shows without waiting for them
// and later screens find them ready. Each job must be safe to run on another
// thread while the engine's own thread may run the same job when it needs it;
// it runs at the engine's priority, as the engine may wait for it.
// Where the C library allows, the allocator is set up to hand the drawing's
// large scratch buffers back to the system as they are freed.
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace eng {

class DrawAhead {
 public:
  DrawAhead();
  ~DrawAhead();  // finishes the job in hand, skips the rest
  DrawAhead(const DrawAhead&) = delete;
  DrawAhead& operator=(const DrawAhead&) = delete;

  // Runs the jobs in order on the background thread; a second call does nothing.
  // Where no thread can be started the jobs are left to be done when needed.
  void start(std::vector<std::function<void()>> jobs);
  bool started() const { return started_; }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
  bool started_ = false;
};

}  // namespace eng
