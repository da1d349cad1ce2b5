// The store operations on a real file: defaults of a fresh install, round
// trips of every key, unknown keys kept, writes cut short, damaged files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/store.h"
#include "store/store_file.h"
#include "failing_fs.h"
#include "temp_store.h"

namespace {

using Scores = std::vector<double>;
// Vector equality compares length as well as values, so a score list checked against this must
// hold exactly five entries, not merely zeros.
const Scores kFiveZeros{0, 0, 0, 0, 0};

// Sizes the board and both grids together, because they have to agree on the side length before
// anything is saved from the board or loaded into it.
void empty_board(Board& b, int ns) {
  b.cells_per_side = ns;
  b.letters = Grid<char>(ns, ns, kEmptyCell);
  b.owners = Grid<int>(ns, ns, kOwnerEmpty);
}

// Used both on records in memory and on records just loaded. The flags are reached through the
// member pointers in kFlagKeys, so a flag added to that table is checked here without further
// work.
void expect_default_records(const Records& r) {
  EXPECT_EQ(r.high_scores, kFiveZeros);
  EXPECT_EQ(r.high_scores25, kFiveZeros);
  EXPECT_EQ(r.high_scores30, kFiveZeros);
  EXPECT_EQ(r.high_scores35, kFiveZeros);
  for (const auto& f : kFlagKeys) EXPECT_EQ(r.*(f.flag), 0) << f.section << " " << f.key;
}

using StoreOps = TempStore;

TEST_F(StoreOps, FreshInstallReadsEveryDefaultAndWritesNothing) {
  // Non-default values go in first: a load that left missing keys untouched would keep the nines
  // and the medal, and fail the check below.
  s.records.high_scores = {9, 9, 9, 9, 9};
  s.records.hold_medal_10 = 1;
  load_records(s.store, s.records);
  expect_default_records(s.records);
  EXPECT_EQ(read_tips_flag(s.store), 0);
  EXPECT_FALSE(saved_match_present(s.store));
  EXPECT_EQ(load_saved_board_size(s.store), 10);
  EXPECT_FALSE(file_exists());  // reading never creates the file
}

TEST_F(StoreOps, EveryKeyWrittenReadsBack) {
  // The scores arrive out of order and must come back as 40, 33, 12, with zeros filling the list
  // to five. The goal of 30 picks high_scores30, so the plain high_scores list has to stay at
  // zero.
  for (double score : {12.0, 40.0, 33.0}) record_victory(s.store, s.records, 30, score);
  for (const auto& f : kFlagKeys) earn_flag(s.store, s.records, f.flag);
  mark_tips_seen(s.store);

  // The cells are chosen to expose mix-ups: (11, 3) and (4, 11) would land elsewhere if the two
  // indices were swapped, and 11 is the last index of a side of 12. Both letter cases and both
  // owners appear.
  empty_board(s.position.board, 12);
  s.position.board.letters(0, 0) = 'Q';  s.position.board.owners(0, 0) = kOwnerPlayer;
  s.position.board.letters(11, 3) = 'z'; s.position.board.owners(11, 3) = kOwnerComputer;
  s.position.board.letters(4, 11) = 'E'; s.position.board.owners(4, 11) = kOwnerPlayer;
  s.position.board.letters(7, 7) = 'y'; s.position.board.owners(7, 7) = kOwnerComputer;
  s.position.score = 41;
  s.position.comp_score = 38;
  s.position.tiles_left = 28;
  s.position.deck.front_face = 'K';
  s.position.deck.back_face = 'X';
  ASSERT_TRUE(save_position(s.store, s.position, SavedLevel{7, 0.2}));

  // The second client shares nothing with the first but the path, so whatever it reads must have
  // come from the file.
  StoreClient back;
  back.store.path = s.store.path;
  load_records(back.store, back.records);
  EXPECT_EQ(back.records.high_scores30, (Scores{40, 33, 12, 0, 0}));
  EXPECT_EQ(back.records.high_scores, kFiveZeros);
  for (const auto& f : kFlagKeys) EXPECT_EQ(back.records.*(f.flag), 1) << f.section << " " << f.key;
  EXPECT_EQ(read_tips_flag(back.store), 1);
  EXPECT_TRUE(saved_match_present(back.store));

  // The size is read before the position because the grids must have the saved side length when
  // load_saved_position fills them.
  const int ns = load_saved_board_size(back.store);
  ASSERT_EQ(ns, 12);
  empty_board(back.position.board, ns);
  // Filler that the saved board doesn't contain: a cell the load skipped would keep its '?' and
  // break the comparison of the grids.
  back.position.board.letters.fill('?');
  back.position.board.owners.fill(0);
  const SavedLevel level = load_saved_position(back.store, back.position);
  EXPECT_EQ(back.position.board.letters, s.position.board.letters);
  EXPECT_EQ(back.position.board.owners, s.position.board.owners);
  EXPECT_EQ(back.position.score, 41);
  EXPECT_EQ(back.position.comp_score, 38);
  EXPECT_EQ(back.position.tiles_left, 28);
  EXPECT_EQ(level.defense, 0.2);
  EXPECT_EQ(level.difficulty, 7);
  EXPECT_EQ(back.position.deck.front_face, 'K');
  EXPECT_EQ(back.position.deck.back_face, 'X');
}

TEST_F(StoreOps, EveryStrategyWeightReadsBackExactly) {
  empty_board(s.position.board, 5);
  // The comparison is exact, with no tolerance. 0.2 has no exact binary form, so the text written
  // must carry enough digits to parse back to the same double.
  for (double weight : {100.0, 4.0, 2.0, 1.0, 0.5, 0.2, 0.0}) {
    ASSERT_TRUE(save_position(s.store, s.position, SavedLevel{5, weight}));
    EXPECT_EQ(load_saved_position(s.store, s.position).defense, weight);
  }
}

TEST_F(StoreOps, UnknownKeysAndLinesSurviveEveryWrite) {
  // [high_scores25] is a section the store itself writes to, and it stands last here. New keys for
  // it can therefore follow the foreign text, which lets the test demand that text as an unbroken
  // prefix of the result.
  const std::string foreign =
      "; notes kept by another tool\n"
      "[audio]\n"
      "volume=0.35\n"
      "junk without equals\n"
      "[high_scores25]\n"
      "favourite=\"mine\"\n";
  put_file(foreign);
  record_victory(s.store, s.records, 25, 30);
  earn_flag(s.store, s.records, &Records::big_play_medal_50);
  mark_tips_seen(s.store);
  empty_board(s.position.board, 5);
  save_position(s.store, s.position, SavedLevel{5, 1});
  // The clears run last, so the checks below see what they removed and what they left alone.
  clear_scores(s.store, s.records);
  clear_achievements(s.store, s.records);

  const std::string after = file_text();
  EXPECT_TRUE(after.starts_with(foreign)) << after;
  const IniDocument doc = IniDocument::parse(after);
  EXPECT_EQ(doc.number("audio", "volume", 0), 0.35);
  // The fallback of -1 tells a zero that was written from a key that is absent.
  EXPECT_EQ(doc.number("high_scores25", "0", -1), 0);
  EXPECT_EQ(doc.number("section", "tips", 0), 1);       // clearing touches neither the tips flag
  EXPECT_EQ(doc.number("saved", "tiles_left", 0), 20);  // nor the saved match
}

TEST_F(StoreOps, ClearingTwiceLeavesFiveZerosPerList) {
  // Six entries, one more than a list holds: clearing must replace the list with five zeros, not
  // just zero what is there.
  s.records.high_scores35 = {90, 80, 70, 60, 50, 40};
  s.records.hold_medal_15 = 1;
  clear_scores(s.store, s.records);
  clear_scores(s.store, s.records);
  clear_achievements(s.store, s.records);
  expect_default_records(s.records);
  load_records(s.store, s.records);
  expect_default_records(s.records);
  // Loading can't tell a stored zero from a missing key, since both read as 0, so the text itself
  // is parsed to show that each key was written.
  const IniDocument doc = IniDocument::parse(file_text());
  for (const char* section : {"high_scores", "high_scores25", "high_scores30", "high_scores35"})
    for (const char* key : {"0", "1", "2", "3", "4"}) EXPECT_TRUE(doc.has(section, key)) << section << key;
  for (const auto& f : kFlagKeys) EXPECT_TRUE(doc.has(f.section, f.key));
}

TEST_F(StoreOps, LoadedListsAreSortedHighestFirst) {
  // The tie at 70 must keep both entries, and 0.5 must keep its fraction.
  put_file("[high_scores]\n0=5\n1=70\n2=12\n3=70\n4=0.5\n");
  load_records(s.store, s.records);
  EXPECT_EQ(s.records.high_scores, (Scores{70, 70, 12, 5, 0.5}));
}

TEST_F(StoreOps, CreatesTheStorageFolder) {
  // Two missing levels, so creating only the last folder would not be enough. They lie inside the
  // test's own folder, which TearDown removes whole.
  s.store.path = (folder / "not" / "yet" / "save.ini").string();
  mark_tips_seen(s.store);
  EXPECT_EQ(read_tips_flag(s.store), 1);
}

// The platform's copy-out after a write (the browser's storage) sees only files that are whole.
int g_written = 0;
void count_written(const std::string&) { ++g_written; }

TEST_F(StoreOps, AWriteCutShortLeavesThePreviousFileWhole) {
  // The counter and the hook outlive a single test, so the count starts from zero here and the
  // hook is taken out again after the loop.
  g_written = 0;
  set_store_written_hook(count_written);
  empty_board(s.position.board, 10);
  s.position.score = 17;
  record_victory(s.store, s.records, 20, 17);
  ASSERT_TRUE(save_position(s.store, s.position, SavedLevel{5, 1}));
  // The reference for the loop: every failed step must leave exactly these bytes. file_text reads
  // through a plain stream, not through the store's file system, so the injected failures don't
  // affect it.
  const std::string previous = file_text();
  const int written = g_written;
  EXPECT_GE(written, 1);

  for (Step step : {Step::read, Step::open, Step::write, Step::sync, Step::close, Step::rename}) {
    FailingFs failing(step);
    // The store only points at this object, which dies at the end of the pass. Each pass sets the
    // pointer anew, and it is reset after the loop before the store could be used again.
    s.store.fs = &failing;
    s.position.score = 99;
    EXPECT_FALSE(save_position(s.store, s.position, SavedLevel{5, 1})) << static_cast<int>(step);  // the notice must say it failed
    record_victory(s.store, s.records, 20, 99);
    earn_flag(s.store, s.records, &Records::lines_medal_3);
    clear_scores(s.store, s.records);
    mark_tips_seen(s.store);
    EXPECT_EQ(file_text(), previous) << static_cast<int>(step);
    EXPECT_EQ(files_beside_the_store(), 0) << static_cast<int>(step);  // no temporary file left
    // One report for each of the five operations above: the save, the victory, the flag, the
    // cleared scores and the tips flag.
    EXPECT_EQ(failing.reports.size(), 5u) << static_cast<int>(step);  // every failure is reported
    s.store.pending.clear();  // what the kept changes do is tested on its own
  }
  // The hook must not run for a write that failed, whichever step stopped it.
  EXPECT_EQ(g_written, written);
  set_store_written_hook(nullptr);

  s.store.fs = nullptr;
  StoreClient back;
  back.store.path = s.store.path;
  load_records(back.store, back.records);
  // Only the 17 from before the failures is there; none of the six attempts to add 99 reached the
  // file.
  EXPECT_EQ(back.records.high_scores, (Scores{17, 0, 0, 0, 0}));
  EXPECT_EQ(back.records.lines_medal_3, 0);
}

struct DamagedFile {
  const char* name;
  std::string text;
  double first_score;  // high_scores "0" as it should read
};

TEST_F(StoreOps, DamagedFilesLoadWithDefaultsWithoutACrash) {
  // 3 << 20 is 3,145,728 bytes on one line without an equals sign. The score of 8 in front of it
  // must still be read.
  const std::string garbage_run = std::string(3 << 20, 'g');  // a huge file: far beyond the read limit
  // Each bad value falls back on its own: ns=99 gives a side of 10, difficulty=42 gives 8, and the
  // 500,001-digit score, too large for a double, gives 0. Lines that make no sense don't stop
  // later ones, so 0=64 after three of them still counts.
  const DamagedFile files[] = {
      {"empty", "", 0},
      {"garbage lines", "%%%\n\x01\x02\x03\n[[[]]\n]]\n==\n", 0},
      {"missing equals", "[high_scores]\n0 42\n[saved]\ntiles_left\nns\n", 0},
      {"letters for numbers",
       "[high_scores]\n0=forty\n[good_d]\n20=yes\n[section]\ntips=true\n[saved]\ntiles_left=ten\nns=big\n"
       "score=x\ndifficulty=hard\ndefense=0.2.1\n[30]\n30=mine\n",
       0},
      {"text that is not valid", "[high_scores]\n0=\xff\xfe\n[0]\n0=\xc3\n[saved]\nfront_letter=\xe2\x82\n", 0},
      {"values out of range",
       "[saved]\nns=99\ndifficulty=42\ntiles_left=1e30\nfront_letter=\"1\"\nback_letter=\"BB\"\n[0]\n0=\"ab\"\n"
       "[30]\n30=7\n",
       0},
      {"very long line", "[high_scores]\n0=" + std::string(500'000, '7') + "1\n", 0},
      {"the rest keeps working", "[high_scores]\n\xff\xff\n1 2 3\n0=64\n[saved\nns=3\n", 64},
      {"huge", "[high_scores]\n0=8\n" + garbage_run, 8},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    put_file(f.text);
    // A fresh client for each file, so no value from the previous case can pass for a default.
    StoreClient g;
    g.store.path = s.store.path;
    load_records(g.store, g.records);
    EXPECT_EQ(g.records.high_scores[0], f.first_score);
    for (const auto& flag : kFlagKeys) EXPECT_EQ(g.records.*(flag.flag), 0);
    EXPECT_EQ(read_tips_flag(g.store), 0);
    EXPECT_FALSE(saved_match_present(g.store));
    const int ns = load_saved_board_size(g.store);
    EXPECT_EQ(ns, 10);
    empty_board(g.position.board, ns);
    const SavedLevel level = load_saved_position(g.store, g.position);
    EXPECT_EQ(g.position.score, 0);
    EXPECT_EQ(g.position.tiles_left, 20);
    EXPECT_EQ(level.difficulty, 8);
    EXPECT_EQ(level.defense, 1);
    EXPECT_EQ(g.position.deck.front_face, 'A');
    EXPECT_EQ(g.position.deck.back_face, 'B');
    EXPECT_EQ(g.position.board.letters(0, 0), kEmptyCell);
    // empty_board set this owner to kOwnerEmpty, so finding kOwnerUnknown shows that the load
    // wrote the cell even though the file has no usable entry for it.
    EXPECT_EQ(g.position.board.owners(0, 0), kOwnerUnknown);
  }
}

// A file beyond the first megabyte is read whole, so its far end survives a
// write; one beyond the read limit counts as unreadable and is never written over.
TEST_F(StoreOps, LargeFilesAreReadWholeAndHugeOnesLeftAlone) {
  std::string big = "[high_scores]\n0=8\n";
  while (big.size() < (3u << 20)) big += "[filler]\nk=vvvvvvvvvvvvvvvvvvvvvvvvvvvv\n";
  // These keys lie past the first 3 MiB, so they are found only if the whole file is read.
  big += "[good_d]\n20=1\n[high_scores35]\n0=18\n";
  put_file(big);
  load_records(s.store, s.records);
  EXPECT_EQ(s.records.hold_medal_20, 1);
  EXPECT_EQ(s.records.high_scores35[0], 18);
  mark_tips_seen(s.store);
  const std::string after = file_text();
  // Exact equality: the thousands of repeated [filler] sections must be neither merged nor
  // reordered, and the new section goes at the very end.
  EXPECT_EQ(after, big + "[section]\ntips=1\n");

  std::string huge = big;
  // One byte over the limit. The text still begins with a score of 8, yet 0 is expected below: the
  // file is refused as a whole, not read up to the limit.
  huge.resize(kStoreReadLimit + 1, 'x');
  put_file(huge);
  StoreClient g;
  g.store.path = s.store.path;
  load_records(g.store, g.records);
  EXPECT_EQ(g.records.high_scores[0], 0);
  mark_tips_seen(g.store);
  record_victory(g.store, g.records, 20, 50);
  EXPECT_EQ(file_text(), huge);
  EXPECT_FALSE(g.store.pending.empty());  // the changes wait, as for any file that cannot be read
}

TEST_F(StoreOps, ALowerCaseTileLetterReadsInUpperCase) {
  // One letter is quoted and the other bare; both forms are accepted.
  put_file("[saved]\nfront_letter=\"q\"\nback_letter=z\n");
  load_saved_position(s.store, s.position);
  EXPECT_EQ(s.position.deck.front_face, 'Q');
  EXPECT_EQ(s.position.deck.back_face, 'Z');
}

}  // namespace
