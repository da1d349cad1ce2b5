#include "store/store.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "startup/game_state.h"
#include "store/saved_slot.h"
#include "store/store_file.h"

namespace {

constexpr const char* kSaved = "saved";
constexpr const char* kTipsSection = "section";
constexpr const char* kTipsKey = "tips";
constexpr int kNoSavedMatch = 200;
constexpr int kOwnerSectionOffset = 30;  // owner codes sit 30 sections and keys after the letters

StoreFs& fs_of(GameState& s) { return s.store_fs ? *s.store_fs : real_store_fs(); }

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
  for (int i = 0; i < 5; ++i) values.push_back(doc.number(section, std::to_string(i), 0));
  std::sort(values.begin(), values.end(), std::greater<>());
  return values;
}

void write_list(IniDocument& doc, const std::string& section, const std::vector<double>& list) {
  for (std::size_t i = 0; i < 5; ++i)
    doc.set_number(section, std::to_string(i), i < list.size() ? list[i] : 0.0);
}

std::string count_of_changes(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " change" : " changes");
}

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
  const int code = doc.whole(section, key, kOwnerUnknown);
  return (code == kOwnerPlayer || code == kOwnerComputer || code == kOwnerEmpty) ? code : kOwnerUnknown;
}

// A face of the tile in hand, in upper case.
char read_tile_letter(const IniDocument& doc, const char* key, char fallback) {
  const std::string text = doc.string(kSaved, key, std::string(1, fallback));
  if (text.size() != 1 || !is_ascii_letter(text[0])) return fallback;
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
    std::vector<double> list = read_list(doc, c.section.c_str());
    list.push_back(c.score);
    std::sort(list.begin(), list.end(), std::greater<>());
    write_list(doc, c.section, list);
  }
}

void keep_change(PendingStoreChanges& pending, const StoreChange& change) {
  if (!change.add_score) {
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
      if (it->section != change.section) continue;
      if (it->add_score) break;  // the list change reads the earlier value
      if (it->key == change.key) {
        it->text = change.text;
        return;
      }
    }
  }
  pending.push_back(change);
}

StoreCopy read_store(GameState& s) {
  const std::optional<std::string> text = read_store_text(s.store_path, fs_of(s));
  StoreCopy copy{text ? IniDocument::parse(*text) : IniDocument(), text.has_value()};
  apply_changes(copy.doc, s.store_pending);
  return copy;
}

namespace {
enum class Moment { in_play, at_exit };

StoreWrite write_changes_at(GameState& s, const std::vector<StoreChange>& changes, Moment moment) {
  StoreWrite out;
  if (s.store_path.empty()) return out;  // a game without a store (tests of the rules)
  StoreFs& io = fs_of(s);
  std::string why;
  {
    const bool retry = moment == Moment::in_play && !s.store_pending.empty();
    const StoreLock lock(s.store_path, io, s.store_makes_folder, retry ? io.lock_wait / 10 : io.lock_wait);
    if (lock.busy()) {
      why = " is locked by another game";
    } else if (const std::optional<std::string> text = read_store_text(s.store_path, io)) {
      out.read = true;
      out.doc = IniDocument::parse(*text);
      apply_changes(out.doc, s.store_pending);
      apply_changes(out.doc, changes);
      const std::string content = out.doc.text();
      if (content.size() > io.size_bound) {
        why = " would grow past its bound of " + std::to_string(io.size_bound) + " bytes";
      } else {
        out.written = write_store_text(s.store_path, content, io, s.store_makes_folder);
        why = " cannot be written";
      }
    } else {
      why = " cannot be read";
    }
  }
  if (out.written) {
    if (!s.store_pending.empty())
      io.report("the store file " + s.store_path + " is written again, with the " +
                count_of_changes(s.store_pending.size()) + " that had waited");
    s.store_pending.clear();
    return out;
  }
  for (const StoreChange& c : changes) keep_change(s.store_pending, c);
  const std::size_t n = s.store_pending.size();
  io.report("the store file " + s.store_path + why + "; " + count_of_changes(n) + (n == 1 ? " waits" : " wait") +
            " to be written with the next write");
  return out;
}
}  // namespace

StoreWrite write_changes(GameState& s, const std::vector<StoreChange>& changes) {
  return write_changes_at(s, changes, Moment::in_play);
}

bool flush_store(GameState& s) {
  if (s.store_pending.empty()) return true;
  const std::size_t waiting = s.store_pending.size();
  if (write_changes_at(s, {}, Moment::at_exit).written) return true;
  fs_of(s).report(count_of_changes(waiting) + " to the store file " + s.store_path +
                  (waiting == 1 ? " could not be written and is lost" : " could not be written and are lost"));
  return false;
}

void load_records(GameState& s) {
  {
    const StoreCopy copy = read_store(s);
    if (!copy.readable)
      fs_of(s).report("the store file " + s.store_path +
                      " cannot be read; it is left as it is until it can be read");
    for (const auto& [list, section] : kLists) s.records.*list = read_list(copy.doc, section);
  }
  const IniDocument doc = read_store(s).doc;
  for (const auto& f : kFlagKeys) s.records.*(f.flag) = read_flag(doc, f.section, f.key);
}

void record_victory(GameState& s) {
  const char* section = high_score_section(s.settings.tl_set);
  StoreChange change{section, {}, {}, true, s.position.score};
  const StoreWrite w = write_changes(s, {change});
  auto& list = s.records.list_for(s.settings.tl_set);
  if (w.read) {
    list = read_list(w.doc, section);  // the file's list, which may hold another game's scores too
    return;
  }
  list.push_back(s.position.score);
  std::sort(list.begin(), list.end(), std::greater<>());
}

void earn_flag(GameState& s, int Records::*flag) {
  s.records.*flag = 1;
  const auto it = std::find_if(kFlagKeys.begin(), kFlagKeys.end(), [&](const FlagKey& f) { return f.flag == flag; });
  if (it == kFlagKeys.end()) return;
  write_changes(s, {number_change(it->section, it->key, 1)});
}

void clear_scores(GameState& s) {
  std::vector<StoreChange> changes;
  for (const auto& [list, section] : kLists) {
    s.records.*list = {0, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) changes.push_back(number_change(section, std::to_string(i), 0));
  }
  write_changes(s, changes);
}

void clear_achievements(GameState& s) {
  std::vector<StoreChange> changes;
  for (const auto& f : kFlagKeys) {
    changes.push_back(number_change(f.section, f.key, 0));
    s.records.*(f.flag) = 0;
  }
  write_changes(s, changes);
}

void read_tips_flag(GameState& s) {
  s.match.hints_seen = read_flag(read_store(s).doc, kTipsSection, kTipsKey);
}

void mark_tips_seen(GameState& s) { write_changes(s, {number_change(kTipsSection, kTipsKey, 1)}); }

bool saved_match_present(GameState& s) {
  const IniDocument doc = read_store(s).doc;
  return doc.whole(kSaved, "tiles_left", kNoSavedMatch) != kNoSavedMatch && saved_slot_valid(doc);
}

bool save_match(GameState& s) {
  std::vector<StoreChange> changes;
  // the match's values.
  changes.push_back(number_change(kSaved, "score", s.position.score));
  changes.push_back(number_change(kSaved, "comp_score", s.position.comp_score));
  changes.push_back(number_change(kSaved, "tiles_left", s.position.tiles_left));
  changes.push_back(string_change(kSaved, "front_letter", std::string(1, s.position.deck.frontletter)));
  changes.push_back(string_change(kSaved, "back_letter", std::string(1, s.position.deck.backletter)));
  changes.push_back(number_change(kSaved, "defense", s.match.defense));
  changes.push_back(number_change(kSaved, "difficulty", s.match.difficulty));
  changes.push_back(number_change(kSaved, "ns", s.position.board.ns));
  // every cell, column by column: its letter, then its owner code.
  const Board& b = s.position.board;
  for (int c = 0; c < b.ns; ++c) {
    for (int r = 0; r < b.ns; ++r) {
      if (!b.board.contains(c, r) || !b.owners.contains(c, r)) continue;
      changes.push_back(string_change(std::to_string(c), std::to_string(r), std::string(1, b.board(c, r))));
      changes.push_back(number_change(std::to_string(c + kOwnerSectionOffset),
                                      std::to_string(r + kOwnerSectionOffset), b.owners(c, r)));
    }
  }
  // A match that Load Game would refuse is not written over the slot there.
  IniDocument planned;
  apply_changes(planned, changes);
  if (!saved_slot_valid(planned)) return false;
  // The notice must tell the truth: success means the file, read back, holds
  // this match and Load Game will resume it.
  if (!write_changes(s, changes).written) return false;
  const std::optional<std::string> text = read_store_text(s.store_path, fs_of(s));
  if (!text) return false;
  const IniDocument on_disk = IniDocument::parse(*text);
  for (const StoreChange& c : changes)
    if (on_disk.string(c.section, c.key, "") != planned.string(c.section, c.key, "")) return false;
  return saved_slot_valid(on_disk);
}

int load_saved_board_size(GameState& s) {
  const int ns = read_store(s).doc.whole(kSaved, "ns", 10);
  return (ns >= 5 && ns <= 15) ? ns : 10;
}

void load_saved_match(GameState& s) {
  const IniDocument doc = read_store(s).doc;
  MatchRules& m = s.match;
  ScreenState& screen = s.screen;
  s.position.score = doc.number(kSaved, "score", 0);
  screen.shown_score = s.position.score;
  s.position.tiles_left = doc.whole(kSaved, "tiles_left", 20);
  s.position.comp_score = doc.number(kSaved, "comp_score", 0);
  m.defense = doc.number(kSaved, "defense", 1);
  const int level = doc.whole(kSaved, "difficulty", 8);
  m.difficulty = (level >= 1 && level <= 10) ? level : 8;

  Board& b = s.position.board;
  for (int c = 0; c < b.ns; ++c) {
    for (int r = 0; r < b.ns; ++r) {
      if (!b.board.contains(c, r) || !b.owners.contains(c, r)) continue;
      b.board(c, r) = read_cell_letter(doc, std::to_string(c), std::to_string(r));
      b.owners(c, r) =
          read_owner(doc, std::to_string(c + kOwnerSectionOffset), std::to_string(r + kOwnerSectionOffset));
    }
  }

  s.position.deck.frontletter = read_tile_letter(doc, "front_letter", 'A');
  s.position.deck.backletter = read_tile_letter(doc, "back_letter", 'B');
}
