// What keeps a player's records when the file system misbehaves: writes that
// fail and are made later, a file unreadable for a while, two games sharing
// one store, a store that is a symbolic link, temporary files of a killed write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "failing_fs.h"
#include "store/store.h"
#include "store/store_file.h"
#include "temp_store.h"

namespace {

namespace fs = std::filesystem;
using Scores = std::vector<double>;
using StoreSafety = TempStore;

TEST_F(StoreSafety, FailedWritesWaitAndGoWithTheNextWriteThatSucceeds) {
  FailingFs disk(Step::write);  // a full disk
  s.store.fs = &disk;
  record_victory(s.store, s.records, 25, 31);
  earn_flag(s.store, s.records, &Records::hold_medal_15);
  EXPECT_FALSE(file_exists());
  ASSERT_EQ(disk.reports.size(), 2u);
  EXPECT_NE(disk.reports[0].find("cannot be written"), std::string::npos) << disk.reports[0];
  EXPECT_NE(disk.reports[0].find(s.store.path), std::string::npos) << disk.reports[0];
  EXPECT_EQ(s.records.high_scores25, (Scores{31, 0, 0, 0, 0}));

  // Reads see the changes that wait: the game does not contradict itself meanwhile.
  StoreClient same_file;
  same_file.store.path = s.store.path;
  EXPECT_EQ(read_tips_flag(s.store), 0);

  disk.step = Step::none;  // space again
  mark_tips_seen(s.store);
  load_records(same_file.store, same_file.records);
  EXPECT_EQ(same_file.records.high_scores25, (Scores{31, 0, 0, 0, 0}));
  EXPECT_EQ(same_file.records.hold_medal_15, 1);
  EXPECT_EQ(read_tips_flag(same_file.store), 1);
  EXPECT_TRUE(s.store.pending.empty());
}

TEST_F(StoreSafety, WaitingChangesAreWrittenAtExitOrReportedLost) {
  FailingFs disk(Step::rename);
  s.store.fs = &disk;
  earn_flag(s.store, s.records, &Records::big_play_medal_50);
  EXPECT_FALSE(flush_store(s.store));  // still failing: reported as lost
  EXPECT_NE(disk.reports.back().find("lost"), std::string::npos) << disk.reports.back();
  disk.step = Step::none;
  EXPECT_TRUE(flush_store(s.store));
  EXPECT_EQ(IniDocument::parse(file_text()).number("highplay", "50", 0), 1);
  const auto reports = disk.reports.size();
  EXPECT_TRUE(flush_store(s.store));  // nothing waits: nothing is written or said
  EXPECT_EQ(disk.reports.size(), reports);
}

// The start-up read failed (a permission, fixed while the game runs): the
// lists in memory are empty, but a victory joins the file's list, not memory's.
TEST_F(StoreSafety, AVictoryJoinsTheFilesListNeverTheEmptyOneOfMemory) {
  put_file("[high_scores]\n0=50\n1=40\n2=30\n3=20\n4=10\n[good_d]\n10=1\n");
  FailingFs locked(Step::read);
  s.store.fs = &locked;
  load_records(s.store, s.records);
  EXPECT_EQ(s.records.high_scores, (Scores{0, 0, 0, 0, 0}));
  ASSERT_EQ(locked.reports.size(), 1u);

  record_victory(s.store, s.records, 20, 26);  // still unreadable: the file is not written, the victory waits
  earn_flag(s.store, s.records, &Records::hold_medal_20);
  EXPECT_EQ(file_text(), "[high_scores]\n0=50\n1=40\n2=30\n3=20\n4=10\n[good_d]\n10=1\n");
  EXPECT_NE(locked.reports.back().find("cannot be read"), std::string::npos);

  locked.step = Step::none;  // the permission is fixed
  record_victory(s.store, s.records, 20, 45);
  EXPECT_EQ(s.records.high_scores, (Scores{50, 45, 40, 30, 26}));  // memory now shows the file's list
  StoreClient back;
  back.store.path = s.store.path;
  load_records(back.store, back.records);
  EXPECT_EQ(back.records.high_scores, (Scores{50, 45, 40, 30, 26}));
  EXPECT_EQ(back.records.hold_medal_10, 1);
  EXPECT_EQ(back.records.hold_medal_20, 1);
}

TEST(StoreChanges, KeptChangesGiveTheFileThatEveryChangeWouldHaveGiven) {
  const std::vector<StoreChange> changes = {
      {"saved", "score", "4"},  {"high_scores", "0", "0"}, {"high_scores", "", "", true, 30},
      {"saved", "ns", "7"},     {"high_scores", "0", "0"}, {"saved", "score", "9"},
      {"high_scores", "", "", true, 12}, {"saved", "score", "11"}, {"good_d", "20", "1"},
  };
  PendingStoreChanges kept;
  for (const auto& c : changes) keep_change(kept, c);
  EXPECT_LT(kept.size(), changes.size());
  for (const char* before : {"", "[high_scores]\n0=70\n1=60\n[saved]\nscore=1\n"}) {
    IniDocument every = IniDocument::parse(before), merged = IniDocument::parse(before);
    apply_changes(every, changes);
    apply_changes(merged, kept);
    EXPECT_EQ(merged.text(), every.text()) << before;
  }
}

// Two games on one store take turns under the lock, each writing on what the
// other wrote: no victory and no medal of either is lost.
TEST_F(StoreSafety, TwoGamesOnOneStoreLoseNothing) {
  constexpr int kGames = 4, kVictories = 40;
  std::vector<pid_t> children;
  for (int k = 0; k < kGames; ++k) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      StoreClient g;
      g.store.path = s.store.path;
      for (int i = 0; i < kVictories; ++i) {
        record_victory(g.store, g.records, 30, i * kGames + k);  // the best five come from every game in turn
        if (i == k) earn_flag(g.store, g.records, kFlagKeys[static_cast<std::size_t>(k)].flag);
      }
      ::_exit(g.store.pending.empty() ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  load_records(s.store, s.records);
  const double top = kGames * kVictories - 1;
  EXPECT_EQ(s.records.high_scores30, (Scores{top, top - 1, top - 2, top - 3, top - 4}));
  for (int k = 0; k < kGames; ++k) EXPECT_EQ(s.records.*(kFlagKeys[static_cast<std::size_t>(k)].flag), 1) << k;
  EXPECT_EQ(files_beside_the_store(), 0);
}

TEST_F(StoreSafety, ALinkedStoreIsWrittenThroughToItsTargetWithItsMode) {
  fs::create_directories(folder / "real" / "deeper");
  const fs::path target = folder / "real" / "deeper" / "records.ini";
  { std::ofstream(target) << "[high_scores]\n0=9\n"; }
  ::chmod(target.c_str(), 0600);
  fs::create_symlink("deeper/records.ini", folder / "real" / "hop");  // a chain of two links, one relative
  fs::create_symlink(folder / "real" / "hop", s.store.path);

  mark_tips_seen(s.store);
  EXPECT_TRUE(fs::is_symlink(s.store.path));
  EXPECT_TRUE(fs::is_symlink(folder / "real" / "hop"));
  EXPECT_EQ(file_text(), "[high_scores]\n0=9\n[section]\ntips=1\n");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  for (const auto& e : fs::directory_iterator(folder / "real" / "deeper"))
    EXPECT_TRUE(e.path().filename() == "records.ini" || e.path().filename() == "records.ini.lock") << e.path();
}

TEST_F(StoreSafety, APlainStoreKeepsItsModeAndAKilledWritesLeftoversGo) {
  put_file("[section]\ntips=0\n");
  ::chmod(s.store.path.c_str(), 0640);
  put_file_named("save.ini.tmp-99999-1", "half of a write");  // what a write killed before its rename leaves
  put_file_named("save.ini.tmp", "");
  mark_tips_seen(s.store);
  struct stat st {};
  ASSERT_EQ(::stat(s.store.path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(files_beside_the_store(), 0);
}

}  // namespace
