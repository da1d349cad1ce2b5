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

void write_list(IniDocument& doc, const char* section, const std::vector<double>& list) {
  for (std::size_t i = 0; i < 5; ++i)
    doc.set_number(section, std::to_string(i), i < list.size() ? list[i] : 0.0);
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
    {&Records::a_direction2, "a_direction", "2"},
    {&Records::a_direction3, "a_direction", "3"},
    {&Records::a_direction4, "a_direction", "4"},
    {&Records::good_d_20, "good_d", "20"},
    {&Records::good_d_15, "good_d", "15"},
    {&Records::good_d_10, "good_d", "10"},
    {&Records::highplay25, "highplay", "25"},
    {&Records::highplay50, "highplay", "50"},
    {&Records::highplay75, "highplay", "75"},
}};

const char* high_score_section(int tiles) {
  switch (tiles) {
    case 25: return "high_scores25";
    case 30: return "high_scores30";
    case 35: return "high_scores35";
    default: return "high_scores";
  }
}

StoreCopy read_store(GameState& s) {
  const std::optional<std::string> text = read_store_text(s.store_path, fs_of(s));
  if (!text) return StoreCopy{IniDocument(), false};
  return StoreCopy{IniDocument::parse(*text), true};
}

bool write_store(GameState& s, const StoreCopy& copy) {
  return copy.writable && write_store_text(s.store_path, copy.doc.text(), fs_of(s));
}

void load_records(GameState& s) {
  {
    const IniDocument doc = read_store(s).doc;
    for (const auto& [list, section] : kLists) {
      auto& values = s.records.*list;
      values.clear();
      for (int i = 0; i < 5; ++i) values.push_back(doc.number(section, std::to_string(i), 0));
      std::sort(values.begin(), values.end(), std::greater<>());
    }
  }
  const IniDocument doc = read_store(s).doc;
  for (const auto& f : kFlagKeys) s.records.*(f.flag) = read_flag(doc, f.section, f.key);
}

void record_victory(GameState& s) {
  auto& list = s.records.list_for(s.settings.tl_set);
  list.push_back(s.match.score);
  std::sort(list.begin(), list.end(), std::greater<>());
  StoreCopy copy = read_store(s);
  IniDocument& doc = copy.doc;
  write_list(doc, high_score_section(s.settings.tl_set), list);
  write_store(s, copy);
}

void earn_flag(GameState& s, int Records::*flag) {
  s.records.*flag = 1;
  const auto it = std::find_if(kFlagKeys.begin(), kFlagKeys.end(), [&](const FlagKey& f) { return f.flag == flag; });
  if (it == kFlagKeys.end()) return;
  StoreCopy copy = read_store(s);
  IniDocument& doc = copy.doc;
  doc.set_number(it->section, it->key, 1);
  write_store(s, copy);
}

void clear_scores(GameState& s) {
  StoreCopy copy = read_store(s);
  IniDocument& doc = copy.doc;
  for (const auto& [list, section] : kLists) {
    s.records.*list = {0, 0, 0, 0, 0};
    write_list(doc, section, s.records.*list);
  }
  write_store(s, copy);
}

void clear_achievements(GameState& s) {
  StoreCopy copy = read_store(s);
  IniDocument& doc = copy.doc;
  for (const auto& f : kFlagKeys) {
    doc.set_number(f.section, f.key, 0);
    s.records.*(f.flag) = 0;
  }
  write_store(s, copy);
}

void read_tips_flag(GameState& s) {
  s.match.need_tips = read_flag(read_store(s).doc, kTipsSection, kTipsKey);
}

void mark_tips_seen(GameState& s) {
  StoreCopy copy = read_store(s);
  IniDocument& doc = copy.doc;
  doc.set_number(kTipsSection, kTipsKey, 1);
  write_store(s, copy);
}

bool saved_match_present(GameState& s) {
  const IniDocument doc = read_store(s).doc;
  return doc.whole(kSaved, "tiles_left", kNoSavedMatch) != kNoSavedMatch && saved_slot_valid(doc);
}

bool save_match(GameState& s) {
  StoreCopy copy = read_store(s);
  IniDocument& doc = copy.doc;
  // 2. the match's values.
  doc.set_number(kSaved, "score", s.match.score);
  doc.set_number(kSaved, "comp_score", s.match.comp_score);
  doc.set_number(kSaved, "tiles_left", s.match.tl);
  doc.set_string(kSaved, "front_letter", std::string(1, s.deck.frontletter));
  doc.set_string(kSaved, "back_letter", std::string(1, s.deck.backletter));
  doc.set_number(kSaved, "defense", s.match.defense);
  doc.set_number(kSaved, "difficulty", s.match.difficulty);
  doc.set_number(kSaved, "ns", s.board.ns);
  // 3. every cell, column by column: its letter, then its owner code.
  const Board& b = s.board;
  for (int c = 0; c < b.ns; ++c) {
    for (int r = 0; r < b.ns; ++r) {
      if (!b.board.contains(c, r) || !b.case_board.contains(c, r)) continue;
      doc.set_string(std::to_string(c), std::to_string(r), std::string(1, b.board(c, r)));
      doc.set_number(std::to_string(c + kOwnerSectionOffset), std::to_string(r + kOwnerSectionOffset),
                     b.case_board(c, r));
    }
  }
  // The notice must tell the truth: success means the file now holds the match.
  return write_store(s, copy) && doc.has(kSaved, "score");
}

int load_saved_board_size(GameState& s) {
  const int ns = read_store(s).doc.whole(kSaved, "ns", 10);
  return (ns >= 5 && ns <= 15) ? ns : 10;
}

void load_saved_match(GameState& s) {
  const IniDocument doc = read_store(s).doc;
  Match& m = s.match;
  m.score = doc.number(kSaved, "score", 0);
  m.printscore = m.score;
  m.tl = doc.whole(kSaved, "tiles_left", 20);
  m.comp_score = doc.number(kSaved, "comp_score", 0);
  m.defense = doc.number(kSaved, "defense", 1);
  const int level = doc.whole(kSaved, "difficulty", 8);
  m.difficulty = (level >= 1 && level <= 10) ? level : 8;

  Board& b = s.board;
  for (int c = 0; c < b.ns; ++c) {
    for (int r = 0; r < b.ns; ++r) {
      if (!b.board.contains(c, r) || !b.case_board.contains(c, r)) continue;
      b.board(c, r) = read_cell_letter(doc, std::to_string(c), std::to_string(r));
      b.case_board(c, r) =
          read_owner(doc, std::to_string(c + kOwnerSectionOffset), std::to_string(r + kOwnerSectionOffset));
    }
  }

  s.deck.frontletter = read_tile_letter(doc, "front_letter", 'A');
  s.deck.backletter = read_tile_letter(doc, "back_letter", 'B');
}
