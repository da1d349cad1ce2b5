// Loaded into the game (LD_PRELOAD) by the kill-during-save test: every time a
// file is renamed over a store file named save.ini, the content about to take
// its place is copied to $FLIPWORD_STATE_LOG/state-N, and the moment (in
// microseconds since the program started) appended to $FLIPWORD_STATE_LOG/times.
// So the test learns every state the store passes through, and when.
#include <dlfcn.h>
#include <time.h>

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
}  // namespace

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const char* log = std::getenv("FLIPWORD_STATE_LOG");
  const std::size_t n = std::strlen(to);
  if (log && n >= 8 && std::strcmp(to + n - 8, "save.ini") == 0) {
    static int count = 0;
    copy_file(from, std::string(log) + "/state-" + std::to_string(++count));
    if (std::FILE* times = std::fopen((std::string(log) + "/times").c_str(), "a")) {
      std::fprintf(times, "%lld\n", micros_since_start());
      std::fclose(times);
    }
  }
  return real(from, to);
}
