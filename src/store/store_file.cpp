#include "store/store_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iostream>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {
// The name of every temporary file of the store begins with this.
std::string temp_prefix(const fs::path& file) { return file.filename().string() + ".tmp"; }
StoreWrittenHook g_written_hook = nullptr;
}  // namespace

void set_store_written_hook(StoreWrittenHook hook) { g_written_hook = hook; }

ReadStatus StoreFs::read(const fs::path& file, std::size_t limit, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    return status.type() == fs::file_type::not_found ? ReadStatus::missing : ReadStatus::failed;
  }
  // In pieces, so that a small file costs a small buffer however large the limit.
  out.clear();
  char chunk[1 << 16];
  while (out.size() <= limit && in) {
    in.read(chunk, sizeof chunk);
    out.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  return in.bad() ? ReadStatus::failed : ReadStatus::ok;
}

fs::path StoreFs::resolve(const fs::path& file) {
  fs::path p = file;
  for (int hops = 0; hops < 40; ++hops) {  // a loop of links ends here, and the write then fails
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) return p;
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return p;
}

bool StoreFs::make_folder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  return !ec;
}

namespace {
int open_retrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Something to lock: the lock file, read-write (made when missing); else
// read-only, which is all flock needs (a lock file of another user, as a game
// run as root leaves behind, or a folder in its place); else the store's
// folder itself (the lock file a dangling link). Every game on the store
// takes the same way, so they still take turns.
int open_lock_target(const fs::path& file) {
  fs::path lock_file = file;
  lock_file += ".lock";  // a file of its own: the store file itself is replaced by every write
  int fd = open_retrying(lock_file.c_str(), O_RDWR | O_CREAT, 0644);
  if (fd < 0) fd = open_retrying(lock_file.c_str(), O_RDONLY);
  if (fd < 0) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    fd = open_retrying(folder.c_str(), O_RDONLY | O_DIRECTORY);
  }
  return fd;
}
}  // namespace

LockTaken StoreFs::lock(const fs::path& file, std::chrono::milliseconds wait) {
  const int fd = open_lock_target(file);
  if (fd < 0) return {};
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {LockStatus::held, fd};
    if (errno == EINTR) continue;
    const bool held_elsewhere = errno == EWOULDBLOCK;
    if (!held_elsewhere || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      return {held_elsewhere ? LockStatus::busy : LockStatus::unavailable, -1};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void StoreFs::unlock(int lock) {
  if (lock < 0) return;
  ::flock(lock, LOCK_UN);
  ::close(lock);
}

void StoreFs::remove_leftovers(const fs::path& file) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string prefix = temp_prefix(file);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(prefix)) fs::remove(it->path(), ec);
  }
}

int StoreFs::open_temp(const fs::path& file, fs::path& temp) {
  static unsigned counter = 0;
  struct stat old {};
  const bool exists = ::stat(file.c_str(), &old) == 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The process and a count make the name unique; O_EXCL makes sure of it.
    temp = file;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST || errno == EINTR) continue;
      return -1;
    }
    if (exists) ::fchmod(fd, old.st_mode & 07777);
    return fd;
  }
  return -1;
}

bool StoreFs::write(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool StoreFs::sync(int fd) { return ::fsync(fd) == 0; }

bool StoreFs::close(int fd) { return ::close(fd) == 0; }

bool StoreFs::rename(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

void StoreFs::remove(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
}

void StoreFs::sync_folder(const fs::path& folder) {
  // Makes the rename itself durable; a folder that cannot be opened is not an error.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void StoreFs::report(std::string_view message) { std::cerr << "flipword: " << message << '\n'; }

StoreFs& real_store_fs() {
  static StoreFs real;  // stateless: only the file-system calls above
  return real;
}

std::optional<std::string> read_store_text(const std::string& path, StoreFs& io) {
  std::string text;
  if (path.empty()) return text;
  switch (io.read(path, io.size_bound, text)) {
    case ReadStatus::missing: return std::string();
    case ReadStatus::failed: return std::nullopt;
    case ReadStatus::ok: break;
  }
  if (text.size() > io.size_bound) return std::nullopt;
  return text;
}

bool write_store_text(const std::string& path, std::string_view content, StoreFs& io, bool make_folder) {
  if (path.empty() || content.size() > io.size_bound) return false;
  const fs::path target = io.resolve(path);
  const fs::path folder = target.parent_path();
  // 1. The folder of the private storage may not exist yet on a fresh install.
  if (make_folder && !folder.empty()) io.make_folder(folder);

  // 2. The new content goes to a temporary file beside the store, flushed to disk.
  fs::path temp;
  const int fd = io.open_temp(target, temp);
  if (fd < 0) return false;
  const bool written = io.write(fd, content) && io.sync(fd);
  const bool closed = io.close(fd);
  if (!written || !closed) {
    io.remove(temp);
    return false;
  }

  // 3. The rename replaces the old file in one step: readers see the old or the new file, never a mix.
  if (!io.rename(temp, target)) {
    io.remove(temp);
    return false;
  }
  io.sync_folder(folder);
  if (g_written_hook) g_written_hook(path);
  return true;
}

StoreLock::StoreLock(const std::string& path, StoreFs& io, bool make_folder, std::chrono::milliseconds wait)
    : io_(io) {
  if (path.empty()) return;
  const fs::path target = io.resolve(path);
  if (make_folder && !target.parent_path().empty()) io.make_folder(target.parent_path());
  taken_ = io.lock(target, wait);
  if (taken_.status == LockStatus::held) io.remove_leftovers(target);
  if (taken_.status == LockStatus::unavailable)
    io.report("the store file " + path +
              " cannot be locked; it is written unlocked, and another game on it at the same time may lose records");
}

StoreLock::~StoreLock() {
  if (taken_.status == LockStatus::held) io_.unlock(taken_.fd);
}
