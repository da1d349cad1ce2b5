#pragma once
// The store's file steps on files held in memory, so that a fuzzer runs
// thousands of accesses a second and can make any single step fail.
#include <map>
#include <string>

#include "store/store_file.h"

// lock_none: no lock can be had (the write goes ahead unlocked); lock_busy:
// another game holds the lock all through the wait; bound: the file may grow
// no larger than it is (so inputs reach the bound without being large).
enum class FsStep { none, read, folder, lock_none, lock_busy, bound, open, write, sync, close, rename, count };

class MemoryFs : public StoreFs {
 public:
  std::map<std::string, std::string> files;
  FsStep fail = FsStep::none;  // the step that fails, at every access until changed

  ReadStatus read(const std::filesystem::path& file, std::size_t limit, std::string& out) override {
    if (fail == FsStep::read) return ReadStatus::failed;
    const auto it = files.find(file.string());
    if (it == files.end()) return ReadStatus::missing;
    out = it->second.substr(0, limit + 1);
    return ReadStatus::ok;
  }
  std::filesystem::path resolve(const std::filesystem::path& file) override { return file; }
  bool make_folder(const std::filesystem::path&) override { return fail != FsStep::folder; }
  LockTaken lock(const std::filesystem::path&, std::chrono::milliseconds) override {
    if (fail == FsStep::lock_none) return {LockStatus::unavailable, -1};
    if (fail == FsStep::lock_busy) return {LockStatus::busy, -1};
    return {LockStatus::held, ++locks_ > 1 ? -2 : 1};  // -2: nested, a fault
  }
  void unlock(int lock) override {
    if (lock == 1) --locks_;
  }
  bool lock_held() const { return locks_ > 0; }
  void remove_leftovers(const std::filesystem::path& file) override {
    const std::string prefix = file.string() + ".tmp";
    for (auto it = files.begin(); it != files.end();)
      it = it->first.starts_with(prefix) ? files.erase(it) : std::next(it);
  }
  int open_temp(const std::filesystem::path& file, std::filesystem::path& temp) override {
    if (fail == FsStep::open) return -1;
    temp = file.string() + ".tmp-" + std::to_string(++temps_);
    files[temp.string()];
    open_ = temp.string();
    return 3;
  }
  bool write(int, std::string_view data) override {
    if (fail == FsStep::write) {
      files[open_] += data.substr(0, data.size() / 2);  // half of it reaches the disk
      return false;
    }
    files[open_] += data;
    return true;
  }
  bool sync(int) override { return fail != FsStep::sync; }
  bool close(int) override { return fail != FsStep::close; }
  bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (fail == FsStep::rename) return false;
    files[to.string()] = files[from.string()];
    files.erase(from.string());
    return true;
  }
  void remove(const std::filesystem::path& file) override { files.erase(file.string()); }
  void sync_folder(const std::filesystem::path&) override {}
  void report(std::string_view) override { ++reports; }

  int reports = 0;

 private:
  int locks_ = 0, temps_ = 0;
  std::string open_;
};
