// The store's lock and size bound when they misbehave: a lock file that cannot
// be opened for writing, no lock at all, a lock another game holds without
// letting go, and a store at its size bound. None of them may lose a record
// or hide a failure.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "failing_fs.h"
#include "store/store.h"
#include "store/store_file.h"
#include "temp_store.h"

namespace {

namespace fs = std::filesystem;
using Scores = std::vector<double>;
using StoreLocking = TempStore;

// A lock file that the games cannot open for writing, in each of the ways a
// player's folder comes to hold one.
enum class OddLock { folder, read_only, dangling_link };

void make_odd_lock(OddLock kind, const fs::path& folder) {
  const fs::path lock = folder / "save.ini.lock";
  switch (kind) {
    case OddLock::folder: fs::create_directory(lock); break;
    case OddLock::read_only:
      // As one run of the game as root leaves it: the games below, run as
      // another user, may only read it.
      std::ofstream(lock) << "";
      ::chmod(lock.c_str(), 0444);
      break;
    case OddLock::dangling_link: fs::create_symlink(folder / "gone" / "save.ini.lock", lock); break;
  }
}

// Games as another user than the lock file's owner when the test runs as root
// (who may open any file for writing); else the mode alone keeps them out.
void become_another_user() {
  if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
}

// Four games record victories and medals at once; every one must be in the file.
class OddLockFile : public TempStore, public ::testing::WithParamInterface<OddLock> {};

TEST_P(OddLockFile, GamesStillTakeTurnsAndLoseNothing) {
  make_odd_lock(GetParam(), folder);
  ::chmod(folder.c_str(), 0777);  // the games' folder, also when they run as another user
  constexpr int kGames = 4, kVictories = 25;
  std::vector<pid_t> children;
  for (int k = 0; k < kGames; ++k) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      become_another_user();
      FailingFs disk;  // the real file system, its reports noted
      StoreClient g;
      g.store.path = s.store.path;
      g.store.fs = &disk;
      for (int i = 0; i < kVictories; ++i) {
        record_victory(g.store, g.records, 35, i * kGames + k);
        if (i == k) earn_flag(g.store, g.records, kFlagKeys[static_cast<std::size_t>(k)].flag);
      }
      // 1: a change waits; 2: the game said it went unlocked.
      ::_exit(!g.store.pending.empty() ? 1 : !disk.reports.empty() ? 2 : 0);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  load_records(s.store, s.records);
  const double top = kGames * kVictories - 1;
  EXPECT_EQ(s.records.high_scores35, (Scores{top, top - 1, top - 2, top - 3, top - 4}));
  for (int k = 0; k < kGames; ++k) EXPECT_EQ(s.records.*(kFlagKeys[static_cast<std::size_t>(k)].flag), 1) << k;
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddLockFile,
                         ::testing::Values(OddLock::folder, OddLock::read_only, OddLock::dangling_link));

TEST_F(StoreLocking, AStoreThatCannotBeLockedIsWrittenAndSaysSo) {
  FailingFs disk(Step::lock);
  s.store.fs = &disk;
  mark_tips_seen(s.store);
  EXPECT_EQ(file_text(), "[section]\ntips=1\n");
  ASSERT_EQ(disk.reports.size(), 1u);
  EXPECT_NE(disk.reports[0].find("cannot be locked"), std::string::npos) << disk.reports[0];
  EXPECT_NE(disk.reports[0].find(s.store.path), std::string::npos) << disk.reports[0];
}

// Another game holds the lock and does not let go (stopped in the middle of a
// write): this one waits a bounded time, keeps its change and goes on; at exit
// too; once the lock is free the change is written.
TEST_F(StoreLocking, ALockHeldElsewhereMakesTheChangeWaitNotTheGame) {
  put_file("[high_scores]\n0=12\n");
  FailingFs disk;
  disk.lock_wait = std::chrono::milliseconds(200);
  s.store.fs = &disk;
  const int other = ::open((s.store.path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);  // its own open file: it conflicts with the game's like another process's

  earn_flag(s.store, s.records, &Records::big_play_medal_25);  // each returns after its wait: a frozen game would hang the test
  record_victory(s.store, s.records, 20, 40);
  EXPECT_FALSE(flush_store(s.store));
  EXPECT_EQ(file_text(), "[high_scores]\n0=12\n");
  ASSERT_GE(disk.reports.size(), 3u);
  EXPECT_NE(disk.reports[0].find("locked by another game"), std::string::npos) << disk.reports[0];
  EXPECT_NE(disk.reports.back().find("lost"), std::string::npos) << disk.reports.back();
  EXPECT_EQ(s.records.big_play_medal_25, 1);
  EXPECT_EQ(s.records.high_scores.front(), 40);  // in play the victory shows

  ::close(other);  // the other game goes on
  EXPECT_TRUE(flush_store(s.store));
  StoreClient next;
  next.store.path = s.store.path;
  load_records(next.store, next.records);
  EXPECT_EQ(next.records.high_scores, (Scores{40, 12, 0, 0, 0}));
  EXPECT_EQ(next.records.big_play_medal_25, 1);
}

// A write that would take the file past the bound is not made: the file stays
// readable, and the change waits, reported.
TEST_F(StoreLocking, NoWriteTakesTheFilePastItsBound) {
  FailingFs disk;
  s.store.fs = &disk;
  const std::string start = "[high_scores]\n0=12\n";
  put_file(start);
  disk.size_bound = start.size() + 3;  // room for nothing more than a digit or two

  record_victory(s.store, s.records, 20, 55);
  EXPECT_EQ(file_text(), start);
  ASSERT_EQ(disk.reports.size(), 1u);
  EXPECT_NE(disk.reports[0].find("bound"), std::string::npos) << disk.reports[0];
  EXPECT_EQ(s.store.pending.size(), 1u);
  EXPECT_FALSE(flush_store(s.store));

  disk.size_bound = kStoreReadLimit;
  EXPECT_TRUE(flush_store(s.store));
  load_records(s.store, s.records);
  EXPECT_EQ(s.records.high_scores, (Scores{55, 12, 0, 0, 0}));
}

// The same at the real bound, from a store a few bytes under it: a match later
// the file still reads, with every record it held.
TEST_F(StoreLocking, AStoreJustUnderTheRealBoundStaysReadable) {
  std::string big = "[high_scores]\n0=12\n;";
  big.resize(kStoreReadLimit - 6, 'x');
  big += "\n";
  put_file(big);
  record_victory(s.store, s.records, 20, 70);
  earn_flag(s.store, s.records, &Records::hold_medal_20);
  EXPECT_FALSE(flush_store(s.store));
  EXPECT_EQ(fs::file_size(s.store.path), big.size());

  StoreClient next;
  next.store.path = s.store.path;
  load_records(next.store, next.records);
  EXPECT_EQ(next.records.high_scores, (Scores{12, 0, 0, 0, 0}));
}

}  // namespace

namespace {

// Line ends with a stray carriage return: every value reads as what it says,
// and the next write keeps the records it did not change.
TEST_F(StoreLocking, ValuesBeforeStrayCarriageReturnsReadAndSurviveWrites) {
  put_file("[high_scores]\r\r\n0=77\r\r\n[section]\r\r\ntips=1\r\r\n");
  load_records(s.store, s.records);
  EXPECT_EQ(s.records.high_scores, (Scores{77, 0, 0, 0, 0}));
  EXPECT_EQ(read_tips_flag(s.store), 1);
  record_victory(s.store, s.records, 20, 30);
  StoreClient next;
  next.store.path = s.store.path;
  load_records(next.store, next.records);
  EXPECT_EQ(next.records.high_scores, (Scores{77, 30, 0, 0, 0}));
}

// A store named on the command line, in a folder that does not exist, makes
// no folder: the change waits, reported.
TEST_F(StoreLocking, ANamedStoreMakesNoFolders) {
  FailingFs disk;
  s.store.fs = &disk;
  s.store.path = (folder / "typo" / "save.ini").string();
  s.store.makes_folder = false;
  mark_tips_seen(s.store);
  EXPECT_FALSE(fs::exists(folder / "typo"));
  EXPECT_EQ(s.store.pending.size(), 1u);
  EXPECT_FALSE(disk.reports.empty());
}

}  // namespace
