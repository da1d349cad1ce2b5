#pragma once
// Reading and writing the store file as a whole. A write never replaces the
// file in place: the new content goes to a temporary file of a name of its own
// in the same folder, is flushed to disk, and only then renamed over the old
// file, so that a write cut short at any point (the program killed, the device
// losing power, a full disk) leaves the previous file whole. A store file that
// is a symbolic link is written through it: the file it points to is replaced,
// the link stays. The new file keeps the old one's permissions.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class ReadStatus { ok, missing, failed };

// A store file far beyond anything the game writes (a few kilobytes) is
// damaged or not the game's; it counts as unreadable, and so is never written
// over: a write that kept only part of it would lose the rest. No write makes
// the file larger than this either, or every later start would read nothing.
inline constexpr std::size_t kStoreReadLimit = 16u << 20;

// What taking the store's lock came to.
enum class LockStatus {
  held,         // the lock is ours until unlock
  busy,         // another game held it all through the wait
  unavailable,  // no lock can be had here at all (the access goes ahead unlocked)
};
struct LockTaken {
  LockStatus status = LockStatus::unavailable;
  int fd = -1;  // while held: what unlock lets go of
};

// The file-system steps of a store access, one per virtual so that a test can
// make any single step fail. The default is the real file system.
class StoreFs {
 public:
  virtual ~StoreFs() = default;
  // The file's content up to `limit` bytes (a little more is fine): ok, or
  // missing when there is no such file, or failed when it is there but unreadable.
  virtual ReadStatus read(const std::filesystem::path& file, std::size_t limit, std::string& out);
  // The file a write replaces: `file` itself, or where its chain of links leads.
  virtual std::filesystem::path resolve(const std::filesystem::path& file);
  virtual bool make_folder(const std::filesystem::path& folder);
  // An exclusive lock held from before a read until after the write that
  // follows it, so that two games on one store take turns. It waits at most
  // `wait` for another game to let go: a game stopped in the middle of a write
  // must not freeze this one.
  virtual LockTaken lock(const std::filesystem::path& file, std::chrono::milliseconds wait);
  virtual void unlock(int lock);
  // Temporary files that a killed write left beside `file`; only called while
  // the lock is held, when no other write can be under way.
  virtual void remove_leftovers(const std::filesystem::path& file);
  // A new temporary file beside `file`, of a name no one else uses (put in
  // `temp`), with the permissions of `file` when it exists; a descriptor, or -1.
  virtual int open_temp(const std::filesystem::path& file, std::filesystem::path& temp);
  virtual bool write(int fd, std::string_view data);         // all of data, or false
  virtual bool sync(int fd);
  virtual bool close(int fd);
  virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual void remove(const std::filesystem::path& file);
  virtual void sync_folder(const std::filesystem::path& folder);
  // A message for the player's or maintainer's log (standard error).
  virtual void report(std::string_view message);

  // The largest store file read or written (a test makes it small).
  std::size_t size_bound = kStoreReadLimit;
  // How long a write waits for the lock, in play and at exit; a write while
  // changes already wait (to be retried anyway) waits a tenth of it, so that a
  // game stopped while holding the lock stalls this one once, not at every write.
  std::chrono::milliseconds lock_wait{1500};
};

// The real file system, used when a state names no other.
StoreFs& real_store_fs();

// The file's text; empty when it does not exist; nothing when it exists but
// cannot be read whole.
std::optional<std::string> read_store_text(const std::string& path, StoreFs& io);

// Replaces the file with `content` as described above, creating its folder
// first when `make_folder` is set. Returns whether the new content is in place;
// on false the previous file is untouched and no temporary file is left behind.
bool write_store_text(const std::string& path, std::string_view content, StoreFs& io, bool make_folder);

// Holds the store's lock for as long as it lives. A store that cannot be
// locked at all is said so on standard error, once per access.
class StoreLock {
 public:
  StoreLock(const std::string& path, StoreFs& io, bool make_folder, std::chrono::milliseconds wait);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  // Another game held the lock all through the wait: nothing may be written now.
  bool busy() const { return taken_.status == LockStatus::busy; }

 private:
  StoreFs& io_;
  LockTaken taken_;
};

// Called after every successful write_store_text, once the new file is in
// place: a platform whose files live in memory until copied out (the browser's
// storage) persists them here. None by default.
using StoreWrittenHook = void (*)(const std::string& path);
void set_store_written_hook(StoreWrittenHook hook);
