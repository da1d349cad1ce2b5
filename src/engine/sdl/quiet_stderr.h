#pragma once
// Silences the process's standard error while it lives. The system's audio
// and display libraries print screenfuls of their own diagnostics when they
// probe for a device that is not there; the game says what matters in one line.
namespace eng {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  [[maybe_unused]] int saved_ = -1;  // not needed where there is no stderr to silence
};

}  // namespace eng
