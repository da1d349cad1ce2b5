// The presence test of the saved match: a slot that this game could never have
// written counts as no saved game, a slot with keys missing still counts, and
// the test only reads the file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "store/store.h"
#include "temp_store.h"

namespace {

using SavedSlot = TempStore;

// A 6 x 6 match of 20 tiles as the game saves it, two tiles each placed, one
// of each side in the last column and one in the last row, the rest empty.
void fill_sample(StoreClient& s) {
  Board& b = s.position.board;
  b.cells_per_side = 6;
  b.letters = Grid<char>(6, 6, kEmptyCell);
  b.owners = Grid<int>(6, 6, kOwnerEmpty);
  const struct { int c, r; char letter; } tiles[] = {{1, 2, 'Q'}, {5, 3, 'M'}, {4, 0, 'z'}, {2, 5, 'y'}};
  for (const auto& t : tiles) {
    b.letters(t.c, t.r) = t.letter;
    b.owners(t.c, t.r) = t.letter >= 'a' ? kOwnerComputer : kOwnerPlayer;
  }
  s.position.tiles_left = 18;
  s.position.score = 9;
  s.position.comp_score = 3;
  s.position.deck.front_face = 'K';
  s.position.deck.back_face = 'X';
}
// The sample's level and strategy weight.
constexpr SavedLevel kSampleLevel{7, 0.5};
void save_sample(StoreClient& s) {
  fill_sample(s);
  EXPECT_TRUE(save_position(s.store, s.position, kSampleLevel));
}

// The file without the line of `key` in `section`.
std::string without_key(const std::string& text, const std::string& section, const std::string& key) {
  const std::size_t sec = text.find("[" + section + "]\n");
  const std::size_t at = text.find("\n" + key + "=", sec);
  if (sec == std::string::npos || at == std::string::npos) {
    ADD_FAILURE() << section << " " << key;
    return text;
  }
  return text.substr(0, at) + text.substr(text.find('\n', at + 1));
}

// The file with the value of `key` in `section` replaced by `raw`, written as it stands.
std::string with_raw_value(const std::string& text, const char* section, const char* key, const char* raw) {
  IniDocument doc = IniDocument::parse(text);
  doc.set_number(section, key, 0);
  const std::string out = doc.text();
  const std::string placeholder = std::string("\n").append(key).append("=0\n");
  const std::size_t at = out.find(placeholder, out.find(std::string("[").append(section).append("]\n")));
  if (at == std::string::npos) {
    ADD_FAILURE() << section << " " << key;
    return out;
  }
  std::ostringstream edited;
  edited << out.substr(0, at) << '\n' << key << '=' << raw << '\n' << out.substr(at + placeholder.size());
  return edited.str();
}

struct SlotCase {
  const char* what;
  const char* section;
  const char* key;
  const char* value;  // the value's text as it stands in the file
  bool present;
};

TEST_F(SavedSlot, OnlyASlotTheGameCouldHaveWrittenCounts) {
  save_sample(s);
  const std::string good = file_text();
  const SlotCase cases[] = {
      {"as saved", "saved", "ns", "6", true},
      {"board size 4", "saved", "ns", "4", false},
      {"board size 16", "saved", "ns", "16", false},
      {"board size not whole", "saved", "ns", "6.5", false},
      {"no tile left", "saved", "tiles_left", "0", false},
      {"tiles left for 25 tiles", "saved", "tiles_left", "23", true},
      {"tiles left for no tile count", "saved", "tiles_left", "17", false},
      {"36 tiles left", "saved", "tiles_left", "36", false},
      {"tiles left below 0", "saved", "tiles_left", "-1", false},
      {"level 0", "saved", "difficulty", "0", false},
      {"level 11", "saved", "difficulty", "11", false},
      {"level 10", "saved", "difficulty", "10", true},
      {"score below 0", "saved", "score", "-5", false},
      {"score out of reach", "saved", "score", "1e308", false},
      {"score not whole", "saved", "score", "2.5", false},
      {"computer's score out of reach", "saved", "comp_score", "1e308", false},
      {"computer's score 500", "saved", "comp_score", "500", true},
      {"strategy not a number", "saved", "defense", "\"strong\"", false},
      {"strategy 100", "saved", "defense", "100", true},
      {"strategy 0.2", "saved", "defense", "0.2", true},
      {"strategy of a full-strength move", "saved", "defense", "500", true},
      {"strategy 3, no step of the menu", "saved", "defense", "3", false},
      {"strategy out of reach", "saved", "defense", "1e308", false},
      {"front face lower case", "saved", "front_letter", "\"k\"", false},
      {"front face two letters", "saved", "front_letter", "\"KK\"", false},
      {"back face a digit", "saved", "back_letter", "\"7\"", false},
      {"back face empty", "saved", "back_letter", "\"\"", false},
      {"cell of two letters", "1", "2", "\"QQ\"", false},
      {"cell a digit", "1", "2", "\"5\"", false},
      {"last column: a digit", "5", "3", "\"5\"", false},
      {"last column: player's letter owned by the computer", "35", "33", "1", false},
      {"last row: a digit", "2", "5", "\"7\"", false},
      {"last row: computer's letter owned by the player", "32", "35", "-1", false},
      {"last cell: empty but owned by the player", "35", "35", "-1", false},
      {"last cell: owner unknown", "35", "35", "100", false},
      {"player's letter owned by the computer", "31", "32", "1", false},
      {"computer's letter owned by the player", "34", "30", "-1", false},
      {"empty cell owned by the player", "30", "30", "-1", false},
      {"owner code not a number", "31", "32", "\"me\"", false},
      {"a cell past the board is never read", "10", "10", "\"??\"", true},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = with_raw_value(good, c.section, c.key, c.value);
    put_file(text);
    EXPECT_EQ(saved_match_present(s.store), c.present);
    EXPECT_EQ(file_text(), text);  // the test only reads
  }
}

// Save writes every key, so a slot with any key missing is none that Save wrote.
TEST_F(SavedSlot, EveryKeyMustBeThere) {
  save_sample(s);
  const std::string good = file_text();
  std::vector<std::pair<std::string, std::string>> keys;
  for (const char* key : {"score", "comp_score", "tiles_left", "front_letter", "back_letter", "defense", "difficulty", "ns"})
    keys.emplace_back("saved", key);
  for (const auto& [c, r] : {std::pair{1, 2}, {5, 5}, {0, 0}, {5, 0}}) {
    keys.emplace_back(std::to_string(c), std::to_string(r));            // the cell's letter
    keys.emplace_back(std::to_string(c + 30), std::to_string(r + 30));  // its owner
  }
  for (const auto& [section, key] : keys) {
    SCOPED_TRACE(section + " " + key);
    const std::string text = without_key(good, section, key);
    put_file(text);
    EXPECT_FALSE(saved_match_present(s.store));
    EXPECT_EQ(file_text(), text);
  }
  put_file("[saved]\nscore=4\n");
  EXPECT_FALSE(saved_match_present(s.store));
}

// Save writes nothing that Load Game would refuse, and says so: the slot
// already there stays as it was.
TEST_F(SavedSlot, SaveRefusesAMatchThatCouldNotBeResumed) {
  save_sample(s);
  const std::string before = file_text();
  StoreClient& full = s;  // a board with no empty cell left
  int player = 0, computer = 0;
  for (int c = 0; c < 6; ++c)
    for (int r = 0; r < 6; ++r) {
      const bool mine = (c + r) % 2 == 0;
      full.position.board.letters(c, r) = mine ? 'E' : 'e';
      full.position.board.owners(c, r) = mine ? kOwnerPlayer : kOwnerComputer;
      (mine ? player : computer) += 1;
    }
  full.position.tiles_left = 20 - player;
  EXPECT_FALSE(save_position(full.store, full.position, kSampleLevel));
  fill_sample(s);  // an owner that no cell of a match holds
  s.position.board.owners(1, 2) = kOwnerUnknown;
  EXPECT_FALSE(save_position(s.store, s.position, kSampleLevel));
  EXPECT_EQ(file_text(), before);
  EXPECT_TRUE(saved_match_present(s.store));
}

}  // namespace
