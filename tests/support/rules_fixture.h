#pragma once
// A game state for rules tests: a board drawn as rows of text, a tiny lexicon
// built in the test and tables selected by level.
//
//   RulesState t;                        // or TEST_F(RulesTest, ...) with the same members
//   t.set_board({"CA*",
//                "*b*",
//                "***"});                // '*' empty, upper case the player's, lower case the computer's
//   t.add_words({"cat", "tac"});         // into the full and the common word sets
//   t.add_threats({{"ca*", "12.5"}});    // into the full and the common threat tables
//   t.select_level(3);
#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/deck.h"
#include "startup/game_state.h"
#include "startup/board_geometry.h"

// Which of the two kinds of table a word or threat goes into.
enum class Tables { Full, Common, Both };

class RulesState {
 public:
  RulesState() {
    s.rng.seed_with(12345);
    reset_board(s.position.board, 9);
    s.scratch.resize(9);
    reset_snapshots(s.snapshots);
    s.player.reset();
    s.computer.reset();
    select_level(s.settings.chosen_level);
  }
  RulesState(const RulesState&) = delete;
  RulesState& operator=(const RulesState&) = delete;

  // Fresh grids of rows.size() cells a side, filled from the rows (row 0 at the
  // top, column 0 at the left); the computer's trial letters become a copy of
  // the board, as its rating starts.
  void set_board(std::initializer_list<std::string_view> rows) { set_board(std::vector<std::string_view>(rows)); }
  void set_board(const std::vector<std::string_view>& rows) {
    const int ns = static_cast<int>(rows.size());
    reset_board(s.position.board, ns);
    s.scratch.resize(ns);
    int r = 0;
    for (std::string_view row : rows) {
      if (static_cast<int>(row.size()) != ns) ADD_FAILURE() << "row " << r << " is not " << ns << " cells: " << row;
      for (int c = 0; c < ns && c < static_cast<int>(row.size()); ++c) {
        const char ch = row[static_cast<std::size_t>(c)];
        if (std::isupper(static_cast<unsigned char>(ch))) place_player_tile(s.position.board, c, r, ch);
        else if (std::islower(static_cast<unsigned char>(ch))) place_computer_tile(s.position.board, c, r, ch);
      }
      ++r;
    }
    s.scratch.trial_letters = s.position.board.letters;
  }

  // The board as rows of text, in the form set_board takes.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int r = 0; r < s.position.board.cells_per_side; ++r) {
      std::string row;
      for (int c = 0; c < s.position.board.cells_per_side; ++c) row += s.position.board.letters(c, r);
      out.push_back(row);
    }
    return out;
  }

  // Words of two to five letters, by length; the common sets hold two to four.
  void add_words(std::initializer_list<std::string_view> words, Tables into = Tables::Both) {
    Lexicon& x = s.lexicon;
    for (std::string_view w : words) {
      const auto L = w.size();
      if (into != Tables::Common) {
        WordSet* full[] = {&x.words[2], &x.words[3], &x.words[4], &x.words[5]};
        if (L >= 2 && L <= 5) full[L - 2]->insert(w);
        else ADD_FAILURE() << "no word set for " << w;
      }
      if (into != Tables::Full) {
        WordSet* common[] = {&x.common_words[2], &x.common_words[3], &x.common_words[4]};
        if (L >= 2 && L <= 4) common[L - 2]->insert(w);
        else if (into == Tables::Common) ADD_FAILURE() << "no common word set for " << w;
      }
    }
  }

  // Threat patterns (one letter replaced by '*') of two to five cells with their value text.
  void add_threats(std::initializer_list<std::pair<std::string_view, std::string_view>> threats,
                   Tables into = Tables::Both) {
    Lexicon& x = s.lexicon;
    ThreatTable* full[] = {&x.threats[2], &x.threats[3], &x.threats[4], &x.threats[5]};
    ThreatTable* common[] = {&x.common_threats[2], &x.common_threats[3], &x.common_threats[4],
                             &x.common_threats[5]};
    for (const auto& [key, value] : threats) {
      const auto L = key.size();
      if (L < 2 || L > 5) {
        ADD_FAILURE() << "no threat table for " << key;
        continue;
      }
      if (into != Tables::Common) full[L - 2]->insert(key, value);
      if (into != Tables::Full) common[L - 2]->insert(key, value);
    }
  }

  // The level in force and in the menu, with its tables.
  void select_level(int level) {
    s.settings.chosen_level = level;
    s.match.difficulty = level;
    select_tables(s.lexicon, level, s.tables);
  }

  void two_letter_words(bool on) { s.settings.score_2_letter_words = on ? 1 : 0; }

  // A move record's words in the order found.
  static std::vector<std::string> words_of(const MoveRecord& m) {
    return {m.scoreword.begin() + 1, m.scoreword.begin() + 1 + m.scorewordcounter};
  }

  // The k-th word of length L in the record runs from the centre of cell (c1, r1) to that of (c2, r2).
  void expect_span(const MoveRecord& m, int L, int k, int c1, int r1, int c2, int r2) const {
    const WordPositions& p = m.positions[static_cast<std::size_t>(L)];
    const Board& b = s.position.board;
    EXPECT_DOUBLE_EQ(p.start_x(k), cell_center_x(b, s.display, c1)) << "length " << L << " word " << k;
    EXPECT_DOUBLE_EQ(p.start_y(k), cell_center_y(b, s.display, r1)) << "length " << L << " word " << k;
    EXPECT_DOUBLE_EQ(p.end_x(k), cell_center_x(b, s.display, c2)) << "length " << L << " word " << k;
    EXPECT_DOUBLE_EQ(p.end_y(k), cell_center_y(b, s.display, r2)) << "length " << L << " word " << k;
  }

  GameState state;
  GameState& s = state;
};

// The same helpers as a GoogleTest fixture: TEST_F(RulesTest, ...).
class RulesTest : public ::testing::Test, public RulesState {};
