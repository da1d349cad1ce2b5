#include "store/store_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
StoreWrittenHook g_written_hook = nullptr;
}

void set_store_written_hook(StoreWrittenHook hook) { g_written_hook = hook; }

ReadStatus StoreFs::read(const fs::path& file, std::size_t limit, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    return status.type() == fs::file_type::not_found ? ReadStatus::missing : ReadStatus::failed;
  }
  out.assign(limit + 1, '\0');
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<std::size_t>(in.gcount()));
  return in.bad() ? ReadStatus::failed : ReadStatus::ok;
}

bool StoreFs::make_folder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  return !ec;
}

int StoreFs::open_new(const fs::path& file) {
  int fd;
  do {
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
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

StoreFs& real_store_fs() {
  static StoreFs real;  // stateless: only the file-system calls above
  return real;
}

std::optional<std::string> read_store_text(const std::string& path, StoreFs& io) {
  std::string text;
  if (path.empty()) return text;
  switch (io.read(path, kStoreReadLimit, text)) {
    case ReadStatus::missing: return std::string();
    case ReadStatus::failed: return std::nullopt;
    case ReadStatus::ok: break;
  }
  if (text.size() > kStoreReadLimit) {
    text.resize(kStoreReadLimit);
    const auto last_end = text.rfind('\n');
    text.resize(last_end == std::string::npos ? 0 : last_end + 1);
  }
  return text;
}

bool write_store_text(const std::string& path, std::string_view content, StoreFs& io) {
  if (path.empty()) return false;
  const fs::path target(path);
  const fs::path folder = target.parent_path();
  // 1. The folder of the private storage may not exist yet on a fresh install.
  if (!folder.empty()) io.make_folder(folder);

  // 2. The new content goes to a temporary file beside the store, flushed to disk.
  fs::path temp = target;
  temp += ".tmp";
  const int fd = io.open_new(temp);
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
