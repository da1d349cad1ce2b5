#pragma once
// Reading and writing the store file as a whole. A write never replaces the
// file in place: the new content goes to a temporary file in the same folder,
// is flushed to disk, and only then renamed over the old file, so that a write
// cut short at any point (the program killed, the device losing power, a full
// disk) leaves the previous file whole.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class ReadStatus { ok, missing, failed };

// The file-system steps of a store access, one per virtual so that a test can
// make any single step fail. The default is the real file system.
class StoreFs {
 public:
  virtual ~StoreFs() = default;
  // The file's content up to `limit` bytes (a little more is fine): ok, or
  // missing when there is no such file, or failed when it is there but unreadable.
  virtual ReadStatus read(const std::filesystem::path& file, std::size_t limit, std::string& out);
  virtual bool make_folder(const std::filesystem::path& folder);
  virtual int open_new(const std::filesystem::path& file);  // a descriptor, or -1
  virtual bool write(int fd, std::string_view data);         // all of data, or false
  virtual bool sync(int fd);
  virtual bool close(int fd);
  virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual void remove(const std::filesystem::path& file);
  virtual void sync_folder(const std::filesystem::path& folder);
};

// The real file system, used when a state names no other.
StoreFs& real_store_fs();

// A store file far beyond anything the game writes (a few kilobytes) is damaged;
// only its first part is read, cut at a line end, so that reading stays fast and
// small. The next write keeps only that part.
inline constexpr std::size_t kStoreReadLimit = 1 << 20;

// The file's text; empty when it does not exist; nothing when it exists but
// cannot be read.
std::optional<std::string> read_store_text(const std::string& path, StoreFs& io);

// Replaces the file with `content` as described above, creating its folder if
// needed. Returns whether the new content is in place; on false the previous
// file is untouched and no temporary file is left behind.
bool write_store_text(const std::string& path, std::string_view content, StoreFs& io);

// Called after every successful write_store_text, once the new file is in
// place: a platform whose files live in memory until copied out (the browser's
// storage) persists them here. None by default.
using StoreWrittenHook = void (*)(const std::string& path);
void set_store_written_hook(StoreWrittenHook hook);
