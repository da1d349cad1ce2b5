// The presence test of the saved match: a slot that this game could never have
// written counts as no saved game, a slot with keys missing still counts, and
// the test only reads the file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "store/store.h"
#include "temp_store.h"

namespace {

using SavedSlot = TempStore;

// A 6 x 6 match as the game saves it: a player's tile, a computer's tile, the rest empty.
void save_sample(GameState& s) {
  Board& b = s.board;
  b.ns = 6;
  b.board = Grid<char>(6, 6, kEmptyCell);
  b.case_board = Grid<int>(6, 6, kOwnerEmpty);
  b.board(1, 2) = 'Q';
  b.case_board(1, 2) = kOwnerPlayer;
  b.board(4, 0) = 'z';
  b.case_board(4, 0) = kOwnerComputer;
  s.match.tl = 12;
  s.match.difficulty = 7;
  s.match.defense = 0.5;
  s.deck.frontletter = 'K';
  s.deck.backletter = 'X';
  EXPECT_TRUE(save_match(s));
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
      {"no tile left", "saved", "tiles_left", "0", true},
      {"35 tiles left", "saved", "tiles_left", "35", true},
      {"36 tiles left", "saved", "tiles_left", "36", false},
      {"tiles left below 0", "saved", "tiles_left", "-1", false},
      {"level 0", "saved", "difficulty", "0", false},
      {"level 11", "saved", "difficulty", "11", false},
      {"level 10", "saved", "difficulty", "10", true},
      {"strategy not a number", "saved", "defense", "\"strong\"", false},
      {"strategy 100", "saved", "defense", "100", true},
      {"front face lower case", "saved", "front_letter", "\"k\"", false},
      {"front face two letters", "saved", "front_letter", "\"KK\"", false},
      {"back face a digit", "saved", "back_letter", "\"7\"", false},
      {"back face empty", "saved", "back_letter", "\"\"", false},
      {"cell of two letters", "1", "2", "\"QQ\"", false},
      {"cell a digit", "1", "2", "\"5\"", false},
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
    EXPECT_EQ(saved_match_present(s), c.present);
    EXPECT_EQ(file_text(), text);  // the test only reads
  }
}

TEST_F(SavedSlot, MissingKeysReadAsTheirDefaults) {
  const char* const slots[] = {
      "[saved]\ntiles_left=20\n",                              // nothing else at all
      "[saved]\ntiles_left=9\nns=15\n[0]\n0=\"A\"\n",          // a tile whose owner is missing
      "[saved]\ntiles_left=9\n[30]\n30=20\n",                  // an owner whose letter is missing: empty
  };
  for (const char* slot : slots) {
    put_file(slot);
    EXPECT_TRUE(saved_match_present(s)) << slot;
  }
  put_file("[saved]\nscore=4\n");  // no tiles left key: never saved
  EXPECT_FALSE(saved_match_present(s));
}

}  // namespace
