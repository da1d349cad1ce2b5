/*
 * Turns game events into lists of key changes and makes them on a copy of the store file read
 * afresh under its lock. Writes meet in write_changes_at, which applies the waiting changes before
 * the new ones, then either replaces the file or leaves the new ones in store.pending. Loads go
 * through read_store, which lays those waiting changes over the file's content, so the game sees
 * its own unwritten values. Resuming needs an order: saved_match_present, load_saved_board_size,
 * then load_saved_position on a board built at that size.
 */
#include "store/store.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "store/saved_slot.h"
#include "store/store_file.h"

namespace {

constexpr const char* kSaved = "saved";
constexpr const char* kTipsSection = "section";
constexpr const char* kTipsKey = "tips";
// Stands both for a missing tiles_left key and for a stored value that means no match.
constexpr int kNoSavedMatch = 200;
constexpr int kOwnerSectionOffset = 30;  // owner codes sit 30 sections and keys after the letters

StoreFs& fs_of(const StoreAccess& store) { return store.fs ? *store.fs : real_store_fs(); }

// A flag is set by any non-zero whole number.
int read_flag(const IniDocument& doc, const char* section, const char* key) {
  return doc.whole(section, key, 0) != 0 ? 1 : 0;
}

StoreChange number_change(const std::string& section, const std::string& key, double value) {
  return StoreChange{section, key, ini_number_text(value)};
}
StoreChange string_change(const std::string& section, const std::string& key, std::string_view value) {
  return StoreChange{section, key, ini_string_text(value)};
}

// A high-score list as the file holds it: keys "0" to "4", highest first.
std::vector<double> read_list(const IniDocument& doc, const char* section) {
  std::vector<double> values;
  // A missing key reads as 0, so the result has five entries even for an empty document.
  for (int i = 0; i < 5; ++i) values.push_back(doc.number(section, std::to_string(i), 0));
  std::sort(values.begin(), values.end(), std::greater<>());
  return values;
}

void write_list(IniDocument& doc, const std::string& section, const std::vector<double>& list) {
  // Entries past the fifth are dropped and a short list is filled up with 0.
  for (std::size_t i = 0; i < 5; ++i)
    doc.set_number(section, std::to_string(i), i < list.size() ? list[i] : 0.0);
}

std::string count_of_changes(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " change" : " changes");
}

// Ties each list in memory to its section. The names must agree with high_score_section, or a
// victory would be written where load_records does not look.
struct ListSection {
  std::vector<double> Records::*list;
  const char* section;
};
constexpr std::array<ListSection, 4> kLists{{
    {&Records::high_scores, "high_scores"},
    {&Records::high_scores25, "high_scores25"},
    {&Records::high_scores30, "high_scores30"},
    {&Records::high_scores35, "high_scores35"},
}};

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A board cell's letter: "*" or one letter, as the board holds it.
char read_cell_letter(const IniDocument& doc, const std::string& section, const std::string& key) {
  const std::string text = doc.string(section, key, "*");
  if (text.size() == 1 && (text[0] == kEmptyCell || is_ascii_letter(text[0]))) return text[0];
  return kEmptyCell;
}

int read_owner(const IniDocument& doc, const std::string& section, const std::string& key) {
  // A missing or unreadable code and a whole number outside the three known ones end the same way,
  // as kOwnerUnknown.
  const int code = doc.whole(section, key, kOwnerUnknown);
  return (code == kOwnerPlayer || code == kOwnerComputer || code == kOwnerEmpty) ? code : kOwnerUnknown;
}

// A face of the tile in hand, in upper case.
char read_tile_letter(const IniDocument& doc, const char* key, char fallback) {
  const std::string text = doc.string(kSaved, key, std::string(1, fallback));
  if (text.size() != 1 || !is_ascii_letter(text[0])) return fallback;
  // The letter check has passed, and in ASCII the small letters follow the capitals, so this one
  // comparison tells them apart: 'c' is 99 - 97 + 65 = 67, 'C'.
  return (text[0] >= 'a') ? static_cast<char>(text[0] - 'a' + 'A') : text[0];
}

}  // namespace

const std::array<FlagKey, 9> kFlagKeys{{
    {&Records::lines_medal_2, "a_direction", "2"},
    {&Records::lines_medal_3, "a_direction", "3"},
    {&Records::lines_medal_4, "a_direction", "4"},
    {&Records::hold_medal_20, "good_d", "20"},
    {&Records::hold_medal_15, "good_d", "15"},
    {&Records::hold_medal_10, "good_d", "10"},
    {&Records::big_play_medal_25, "highplay", "25"},
    {&Records::big_play_medal_50, "highplay", "50"},
    {&Records::big_play_medal_75, "highplay", "75"},
}};

const char* high_score_section(int tiles) {
  switch (tiles) {
    case 25: return "high_scores25";
    case 30: return "high_scores30";
    case 35: return "high_scores35";
    default: return "high_scores";
  }
}

void apply_changes(IniDocument& doc, const std::vector<StoreChange>& changes) {
  for (const StoreChange& c : changes) {
    if (!c.add_score) {
      doc.set_text(c.section, c.key, c.text);
      continue;
    }
    // The list is read from the document at this point, so earlier changes in the same run count.
    // With 90, 70, 50, 30, 10 and a new 60, the sorted six are 90, 70, 60, 50, 30, 10 and
    // write_list drops the 10.
    std::vector<double> list = read_list(doc, c.section.c_str());
    list.push_back(c.score);
    std::sort(list.begin(), list.end(), std::greater<>());
    write_list(doc, c.section, list);
  }
}

void keep_change(PendingStoreChanges& pending, const StoreChange& change) {
  if (!change.add_score) {
    // Searches from the newest change back, so that a list change is met before any older value it
    // depends on.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
      if (it->section != change.section) continue;
      // Suppose key "0" = 0 waits, then a score of 50, and now the scores are cleared again.
      // Putting the new 0 in the old one's place would let the 50 be added after it, so the new
      // change goes to the end instead.
      if (it->add_score) break;  // the list change reads the earlier value
      if (it->key == change.key) {
        it->text = change.text;
        return;
      }
    }
  }
  pending.push_back(change);
}

StoreCopy read_store(const StoreAccess& store) {
  // A missing file gives an empty text and counts as readable; only a failed read or a file over
  // the size bound gives no text.
  const std::optional<std::string> text = read_store_text(store.path, fs_of(store));
  StoreCopy copy{text ? IniDocument::parse(*text) : IniDocument(), text.has_value()};
  apply_changes(copy.doc, store.pending);
  return copy;
}

namespace {
// Tells a write during the game from the last one at exit; it only affects how long the lock is
// waited for.
enum class Moment { in_play, at_exit };

StoreWrite write_changes_at(StoreAccess& store, const std::vector<StoreChange>& changes, Moment moment) {
  StoreWrite out;
  // Without a path both results stay false and the changes are not queued, so nothing piles up in
  // pending.
  if (store.path.empty()) return out;  // a game without a store (tests of the rules)
  StoreFs& io = fs_of(store);
  std::string why;
  {
    // Once changes are waiting, a write during play gives the lock a tenth of the usual time, so a
    // lock held for long does not stall the game at every write.
    const bool retry = moment == Moment::in_play && !store.pending.empty();
    // Held from the read to the rename, so no other game taking the lock can write in between and
    // have its records replaced. The block ends before the reports, which are made with the lock
    // released.
    const StoreLock lock(store.path, io, store.makes_folder, retry ? io.lock_wait / 10 : io.lock_wait);
    if (lock.busy()) {
      why = " is locked by another game";
    } else if (const std::optional<std::string> text = read_store_text(store.path, io)) {
      out.read = true;
      out.doc = IniDocument::parse(*text);
      // Oldest first: the waiting changes were made before the new ones, and a later value of the
      // same key must win.
      apply_changes(out.doc, store.pending);
      apply_changes(out.doc, changes);
      const std::string content = out.doc.text();
      // read_store_text refuses a file over this bound, so writing a larger one would leave a
      // store that can no longer be read.
      if (content.size() > io.size_bound) {
        why = " would grow past its bound of " + std::to_string(io.size_bound) + " bytes";
      } else {
        out.written = write_store_text(store.path, content, io, store.makes_folder);
        // Set on success too, but used only when written is false.
        why = " cannot be written";
      }
    } else {
      why = " cannot be read";
    }
  }
  if (out.written) {
    if (!store.pending.empty())
      io.report("the store file " + store.path + " is written again, with the " +
                count_of_changes(store.pending.size()) + " that had waited");
    // Emptied only after the file holds these changes; until then they are the only copy.
    store.pending.clear();
    return out;
  }
  // Joined one by one through keep_change, which keeps their order and merges repeats. The waiting
  // changes themselves stay as they were.
  for (const StoreChange& c : changes) keep_change(store.pending, c);
  const std::size_t n = store.pending.size();
  io.report("the store file " + store.path + why + "; " + count_of_changes(n) + (n == 1 ? " waits" : " wait") +
            " to be written with the next write");
  return out;
}
}  // namespace

StoreWrite write_changes(StoreAccess& store, const std::vector<StoreChange>& changes) {
  return write_changes_at(store, changes, Moment::in_play);
}

bool flush_store(StoreAccess& store) {
  if (store.pending.empty()) return true;
  // The count is the same after a failed write, as the call below brings no changes of its own.
  const std::size_t waiting = store.pending.size();
  if (write_changes_at(store, {}, Moment::at_exit).written) return true;
  fs_of(store).report(count_of_changes(waiting) + " to the store file " + store.path +
                      (waiting == 1 ? " could not be written and is lost" : " could not be written and are lost"));
  return false;
}

void load_records(const StoreAccess& store, Records& records) {
  {
    const StoreCopy copy = read_store(store);
    if (!copy.readable)
      fs_of(store).report("the store file " + store.path +
                          " cannot be read; it is left as it is until it can be read");
    // With an unreadable file the copy holds only waiting changes, so scores not among them read
    // as 0 in memory while the file stays untouched.
    for (const auto& [list, section] : kLists) records.*list = read_list(copy.doc, section);
  }
  const IniDocument doc = read_store(store).doc;
  for (const auto& f : kFlagKeys) records.*(f.flag) = read_flag(doc, f.section, f.key);
}

void record_victory(StoreAccess& store, Records& records, int tiles, double score) {
  const char* section = high_score_section(tiles);
  // Key and text stay empty: a score change needs only its section and the score, and finds its
  // place when it is applied.
  StoreChange change{section, {}, {}, true, score};
  const StoreWrite w = write_changes(store, {change});
  auto& list = records.list_for(tiles);
  // A failed write can still have read the file, and w.doc then includes the new score. Only when
  // nothing was read, as with a busy lock, does the score join the list in memory directly.
  if (w.read) {
    list = read_list(w.doc, section);  // the file's list, which may hold another game's scores too
    return;
  }
  list.push_back(score);
  std::sort(list.begin(), list.end(), std::greater<>());
}

void earn_flag(StoreAccess& store, Records& records, int Records::*flag) {
  // Set before the write, so the medal counts in this run even if the file cannot be written.
  records.*flag = 1;
  const auto it = std::find_if(kFlagKeys.begin(), kFlagKeys.end(), [&](const FlagKey& f) { return f.flag == flag; });
  // A member outside kFlagKeys has no place in the file and is changed in memory only.
  if (it == kFlagKeys.end()) return;
  write_changes(store, {number_change(it->section, it->key, 1)});
}

void clear_scores(StoreAccess& store, Records& records) {
  std::vector<StoreChange> changes;
  for (const auto& [list, section] : kLists) {
    records.*list = {0, 0, 0, 0, 0};
    // Plain changes to 0, made after any score still waiting, so a victory from before the
    // clearing does not come back when the write is retried.
    for (int i = 0; i < 5; ++i) changes.push_back(number_change(section, std::to_string(i), 0));
  }
  write_changes(store, changes);
}

void clear_achievements(StoreAccess& store, Records& records) {
  std::vector<StoreChange> changes;
  for (const auto& f : kFlagKeys) {
    changes.push_back(number_change(f.section, f.key, 0));
    records.*(f.flag) = 0;
  }
  // All nine go in one write, so the file never holds a half-cleared set.
  write_changes(store, changes);
}

int read_tips_flag(const StoreAccess& store) { return read_flag(read_store(store).doc, kTipsSection, kTipsKey); }

void mark_tips_seen(StoreAccess& store) { write_changes(store, {number_change(kTipsSection, kTipsKey, 1)}); }

bool saved_match_present(const StoreAccess& store) {
  const IniDocument doc = read_store(store).doc;
  // The first test turns away an empty slot before the full check of every cell.
  return doc.whole(kSaved, "tiles_left", kNoSavedMatch) != kNoSavedMatch && saved_slot_valid(doc);
}

// Returns true only after three steps: the planned slot passes the check, the write succeeds, and
// the file read back agrees with the plan.
bool save_position(StoreAccess& store, const Position& position, const SavedLevel& level) {
  std::vector<StoreChange> changes;
  // the match's values.
  changes.push_back(number_change(kSaved, "score", position.score));
  changes.push_back(number_change(kSaved, "comp_score", position.comp_score));
  changes.push_back(number_change(kSaved, "tiles_left", position.tiles_left));
  changes.push_back(string_change(kSaved, "front_letter", std::string(1, position.deck.front_face)));
  changes.push_back(string_change(kSaved, "back_letter", std::string(1, position.deck.back_face)));
  changes.push_back(number_change(kSaved, "defense", level.defense));
  changes.push_back(number_change(kSaved, "difficulty", level.difficulty));
  changes.push_back(number_change(kSaved, "ns", position.board.cells_per_side));
  // every cell, column by column: its letter, then its owner code.
  const Board& b = position.board;
  for (int c = 0; c < b.cells_per_side; ++c) {
    for (int r = 0; r < b.cells_per_side; ++r) {
      // A cell outside either grid is left out, and the check of the planned slot then refuses the
      // match, because it wants every cell present.
      if (!b.letters.contains(c, r) || !b.owners.contains(c, r)) continue;
      changes.push_back(string_change(std::to_string(c), std::to_string(r), std::string(1, b.letters(c, r))));
      // Cell (2, 3) has its letter in section "2", key "3", and its owner in section "32", key
      // "33". With at most 15 columns the letters end at section "14", well below "30".
      changes.push_back(number_change(std::to_string(c + kOwnerSectionOffset),
                                      std::to_string(r + kOwnerSectionOffset), b.owners(c, r)));
    }
  }
  // A match that Load Game would refuse is not written over the slot there.
  IniDocument planned;
  // Made on an empty document, so that values left from an earlier save cannot fill a gap in this
  // one.
  apply_changes(planned, changes);
  if (!saved_slot_valid(planned)) return false;
  // The notice must tell the truth: success means the file, read back, holds
  // this match and Load Game will resume it.
  if (!write_changes(store, changes).written) return false;
  // Reads the file itself rather than through read_store, whose waiting changes are not proof of
  // what is on disk. The lock is free again, so another game may have written meanwhile; the
  // comparison below notices if it changed these values.
  const std::optional<std::string> text = read_store_text(store.path, fs_of(store));
  if (!text) return false;
  const IniDocument on_disk = IniDocument::parse(*text);
  for (const StoreChange& c : changes)
    if (on_disk.string(c.section, c.key, "") != planned.string(c.section, c.key, "")) return false;
  return saved_slot_valid(on_disk);
}

int load_saved_board_size(const StoreAccess& store) {
  // The size fixes how large the grids are built, so it is limited here as well and not only in
  // saved_slot_valid.
  const int ns = read_store(store).doc.whole(kSaved, "ns", 10);
  return (ns >= 5 && ns <= 15) ? ns : 10;
}

// Fills the board it is given and does not resize it: the loops follow
// position.board.cells_per_side, so a smaller board would take only part of the saved cells. It
// does not refuse a damaged slot, which is for saved_match_present to do beforehand.
SavedLevel load_saved_position(const StoreAccess& store, Position& position) {
  const IniDocument doc = read_store(store).doc;
  position.score = doc.number(kSaved, "score", 0);
  position.tiles_left = doc.whole(kSaved, "tiles_left", 20);
  position.comp_score = doc.number(kSaved, "comp_score", 0);
  SavedLevel level;
  level.defense = doc.number(kSaved, "defense", 1);
  const int difficulty = doc.whole(kSaved, "difficulty", 8);
  level.difficulty = (difficulty >= 1 && difficulty <= 10) ? difficulty : 8;

  Board& b = position.board;
  for (int c = 0; c < b.cells_per_side; ++c) {
    for (int r = 0; r < b.cells_per_side; ++r) {
      // Cells outside a grid are passed over, as in save_position, since indexing needs both grids
      // to hold the cell.
      if (!b.letters.contains(c, r) || !b.owners.contains(c, r)) continue;
      b.letters(c, r) = read_cell_letter(doc, std::to_string(c), std::to_string(r));
      b.owners(c, r) =
          read_owner(doc, std::to_string(c + kOwnerSectionOffset), std::to_string(r + kOwnerSectionOffset));
    }
  }

  // The two faces are read apart, so a damaged one falls back without touching the other.
  position.deck.front_face = read_tile_letter(doc, "front_letter", 'A');
  position.deck.back_face = read_tile_letter(doc, "back_letter", 'B');
  return level;
}
