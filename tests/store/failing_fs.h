#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_file.h"

// A file system whose one chosen step fails, as a crash, a full disk or a
// lost device would make it fail. A file that cannot be read must not be
// written over either: that write would keep none of its records.
// `lock`: no lock can be had at all; `lock_busy`: another game holds it.
enum class Step { none, read, lock, lock_busy, open, write, sync, close, rename };
class FailingFs : public StoreFs {
 public:
  explicit FailingFs(Step step = Step::none) : step(step) {}
  ReadStatus read(const std::filesystem::path& f, std::size_t limit, std::string& out) override {
    return step == Step::read ? ReadStatus::failed : StoreFs::read(f, limit, out);
  }
  LockTaken lock(const std::filesystem::path& f, std::chrono::milliseconds wait) override {
    if (step == Step::lock) return {LockStatus::unavailable, -1};
    if (step == Step::lock_busy) return {LockStatus::busy, -1};
    return StoreFs::lock(f, wait);
  }
  int open_temp(const std::filesystem::path& f, std::filesystem::path& temp) override {
    return step == Step::open ? -1 : StoreFs::open_temp(f, temp);
  }
  bool write(int fd, std::string_view data) override {
    if (step != Step::write) return StoreFs::write(fd, data);
    StoreFs::write(fd, data.substr(0, data.size() / 2));  // half of it reaches the disk
    return false;
  }
  bool sync(int fd) override { return step != Step::sync && StoreFs::sync(fd); }
  bool close(int fd) override {
    const bool ok = StoreFs::close(fd);
    return step != Step::close && ok;
  }
  bool rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
    return step != Step::rename && StoreFs::rename(a, b);
  }
  void report(std::string_view message) override { reports.emplace_back(message); }
  std::vector<std::string> reports;

  Step step;  // the step that fails; it can be changed between accesses
};

