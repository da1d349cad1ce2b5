#pragma once
// The operations on the store file save.ini (at StoreAccess::path). Each
// one is a single access: it reads the file, makes its changes on that copy and
// writes the whole file back at once; an operation that only reads writes
// nothing. A missing file, a missing key or a value that cannot be read gives
// the read's default, and keys the game does not know are kept as they are.
//
// A write never replaces records it has not read: it takes the store's lock,
// reads the file afresh and makes its changes on what the file holds then (a
// victory joins the file's list, whatever the list in memory). A file that is
// there but cannot be read is never written over. A change that cannot be
// written (the file unreadable, the disk full, the file at its size bound, the
// lock held by another game for longer than a short wait) is kept and written
// with the next write that succeeds, or at exit, and the failure is reported
// on standard error; reads see the kept changes meanwhile. Saving a match also
// reports a failed write to the player.
#include <array>
#include <vector>

#include "board/position.h"
#include "store/ini.h"
#include "store/records.h"
#include "store/store_access.h"
#include "store/store_change.h"

// The copy of the file that one access reads, with the changes still waiting
// to be written made on it.
struct StoreCopy {
  IniDocument doc;
  bool readable = true;  // false: the file is there but cannot be read (doc holds only the waiting changes)
};
StoreCopy read_store(const StoreAccess& store);

// What one write did.
struct StoreWrite {
  bool read = false;     // the file was read: doc is its content with every change made
  bool written = false;  // and that content is now in the file
  IniDocument doc;
};
// Every store write goes through here: under the lock, it reads the file,
// makes the waiting changes and then `changes` on it, and writes it back; on
// failure `changes` join the waiting ones.
StoreWrite write_changes(StoreAccess& store, const std::vector<StoreChange>& changes);
// At exit: writes the waiting changes (waiting for the lock as long as a
// first write does); false (and reported) if they are lost.
bool flush_store(StoreAccess& store);

// Makes the changes on a document, in order.
void apply_changes(IniDocument& doc, const std::vector<StoreChange>& changes);
// Adds a change to the waiting ones; a later plain change of the same key
// takes the earlier one's place (when no list change of its section lies
// between), so that retried saves do not pile up. The file that results is
// the same as with every change kept.
void keep_change(PendingStoreChanges& pending, const StoreChange& change);

// Where each medal flag lives in the file.
struct FlagKey {
  int Records::*flag;
  const char* section;
  const char* key;
};
extern const std::array<FlagKey, 9> kFlagKeys;

// The section of the high-score list of a tile count (20, 25, 30, 35).
const char* high_score_section(int tiles);

// Start-up: the four lists (keys "0" to "4", sorted highest first), then in a
//    second access the nine medal flags.
void load_records(const StoreAccess& store, Records& records);
// A victory: `score` joins the list of `tiles` (settings.tiles_per_side), which is
//    sorted highest first; its first five entries are written.
void record_victory(StoreAccess& store, Records& records, int tiles, double score);
// A medal flag (&Records::hold_medal_20 ...) becomes 1, in memory and in the file.
void earn_flag(StoreAccess& store, Records& records, int Records::*flag);
// The four lists become five 0s each, in memory and in the file.
void clear_scores(StoreAccess& store, Records& records);
// The nine flags become 0, in memory and in the file.
void clear_achievements(StoreAccess& store, Records& records);
// Match set-up: `tips` of section `section`, 1 once the first-play hints have been seen.
int read_tips_flag(const StoreAccess& store);
// The first hint has been passed: `tips` = 1.
void mark_tips_seen(StoreAccess& store);
// Whether a match has been saved (`tiles_left` in `saved` reads other than
//    200) and the slot holds a position the game could have written
//    (store/saved_slot.h); a slot that does not counts as none. Only reads.
bool saved_match_present(const StoreAccess& store);

// The level and strategy weight a match is played at, saved with it.
struct SavedLevel {
  int difficulty = 8;
  double defense = 1;
};
// Saving a match writes section `saved` (score, comp_score, tiles_left,
//    front_letter, back_letter, defense, difficulty, ns) and, for every cell,
//    its letter under section c / key r and its owner code under section
//    c + 30 / key r + 30. Returns whether the file was really written.
bool save_position(StoreAccess& store, const Position& position, const SavedLevel& level);
// Resuming, first access: the saved board size (default 10; one outside 5 to 15 reads as 10).
int load_saved_board_size(const StoreAccess& store);
// Resuming, second access, once the grids are built at that size: both
// scores, tiles left, every cell's letter and owner, and the tile in hand into
// front_face / back_face; returns the level and weight. A letter that is not
// "*" or a single letter reads as "*", an owner code other than -1, 1 or 20 as
// 100, a skill level outside 1 to 10 as 8, a tile letter that is not a letter
// as its default.
SavedLevel load_saved_position(const StoreAccess& store, Position& position);
