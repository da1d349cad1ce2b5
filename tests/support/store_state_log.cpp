// Loaded into the game (LD_PRELOAD) by the kill-during-save test: every time a
// file is renamed over a store file named save.ini, the content about to take
// its place is copied to $FLIPWORD_STATE_LOG/state-N, and the moment (in
// microseconds since the program started) appended to $FLIPWORD_STATE_LOG/times;
// every time the store's lock is taken, the number of renames so far is
// appended to $FLIPWORD_STATE_LOG/locks. So the test learns every state the
// store passes through, and when.
//
// With FLIPWORD_KILL_AT=EVENT:N the game kills itself (SIGKILL) at the Nth
// such event, a moment too narrow to hit from outside: "lock" just after the
// lock is taken (before the file is read), "rename" once the temporary file is
// written but before it is renamed, "renamed" just after the rename.
#include <dlfcn.h>
#include <signal.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
timespec started;
__attribute__((constructor)) void note_start() { clock_gettime(CLOCK_MONOTONIC, &started); }

long long micros_since_start() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - started.tv_sec) * 1000000LL + (now.tv_nsec - started.tv_nsec) / 1000;
}

void copy_file(const char* from, const std::string& to) {
  std::FILE* in = std::fopen(from, "rb");
  std::FILE* out = std::fopen(to.c_str(), "wb");
  char buf[65536];
  std::size_t n;
  while (in && out && (n = std::fread(buf, 1, sizeof buf, in)) > 0) std::fwrite(buf, 1, n, out);
  if (in) std::fclose(in);
  if (out) std::fclose(out);
}

bool ends_with(const char* text, const char* end) {
  const std::size_t n = std::strlen(text), m = std::strlen(end);
  return n >= m && std::strcmp(text + n - m, end) == 0;
}

int renames = 0, locks = 0;

void kill_if_chosen(const char* event, int count) {
  const char* chosen = std::getenv("FLIPWORD_KILL_AT");
  if (!chosen) return;
  const std::string wanted = chosen;
  if (wanted == std::string(event) + ":" + std::to_string(count)) ::kill(::getpid(), SIGKILL);
}
}  // namespace

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  if (!ends_with(to, "save.ini")) return real(from, to);
  ++renames;
  kill_if_chosen("rename", renames);
  if (const char* log = std::getenv("FLIPWORD_STATE_LOG")) {
    copy_file(from, std::string(log) + "/state-" + std::to_string(renames));
    if (std::FILE* times = std::fopen((std::string(log) + "/times").c_str(), "a")) {
      std::fprintf(times, "%lld\n", micros_since_start());
      std::fclose(times);
    }
  }
  const int rc = real(from, to);
  kill_if_chosen("renamed", renames);
  return rc;
}

extern "C" int flock(int fd, int operation) {
  using Flock = int (*)(int, int);
  static Flock real = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
  const int rc = real(fd, operation);
  if (rc != 0 || !(operation & LOCK_EX)) return rc;
  char target[4096];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
  if (n <= 0) return rc;
  target[n] = 0;
  if (!ends_with(target, "save.ini.lock")) return rc;
  ++locks;
  if (const char* log = std::getenv("FLIPWORD_STATE_LOG"))
    if (std::FILE* out = std::fopen((std::string(log) + "/locks").c_str(), "a")) {
      std::fprintf(out, "%d\n", renames);
      std::fclose(out);
    }
  kill_if_chosen("lock", locks);
  return rc;
}
