/*
 * Points the standard error descriptor at /dev/null on construction and back at its old target on
 * destruction; browser and non-Unix builds do nothing.
 */
#include "engine/sdl/quiet_stderr.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace eng {

QuietStderr::QuietStderr() {
  std::fflush(stderr);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  saved_ = ::dup(STDERR_FILENO);
  if (saved_ >= 0) ::dup2(null, STDERR_FILENO);
  ::close(null);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  // Text still buffered goes to /dev/null before the descriptor is put back.
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

}  // namespace eng
#else
namespace eng {
QuietStderr::QuietStderr() {}
QuietStderr::~QuietStderr() {}
}  // namespace eng
#endif
