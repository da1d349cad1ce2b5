// The player's board check: which windows through the new tile are read, what
// scores, in which order words are listed, and how scoring lines are counted.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/rules_fixture.h"
#include "scoring/boardcheck.h"
#include "scoring/window_words.h"
#include "startup/word_scoring_of.h"

namespace {

class Boardcheck_ : public RulesTest {
 protected:
  void expect_span(int L, int k, int c1, int r1, int c2, int r2) {
    RulesState::expect_span(s.player, L, k, c1, r1, c2, r2);
  }
};

TEST_F(Boardcheck_, ReadsExactlyTheWindowsOnTheBoardThroughTheTile) {
  // A board of the player's A's where every run is a word: each window on the
  // board scores both readings, so the counts show which windows were read.
  struct Case {
    int c, r;
    int windows345, windows2, lines;
  };
  const Case cases[] = {
      {0, 0, 9, 3, 3},    // corner: one of each length on three lines, none rising
      {8, 8, 9, 3, 3},    // opposite corner
      {0, 4, 21, 5, 4},   // left edge: full vertical, the rest start at the tile
      {4, 4, 48, 8, 4},   // middle: every window
      {1, 1, 19, 8, 4},   // one in from the corner
  };
  for (const auto& k : cases) {
    for (bool two : {false, true}) {
      RulesState t;
      t.add_words({"aa", "aaa", "aaaa", "aaaaa"});
      t.two_letter_words(two);
      t.set_board(std::vector<std::string_view>(9, "AAAAAAAAA"));
      t.s.check = score_player_tile(t.s.position, word_scoring_of(t.s), t.s.player, k.c, k.r);
      const int windows = k.windows345 + (two ? k.windows2 : 0);
      EXPECT_EQ(t.s.player.scorewordcounter, 2 * windows) << k.c << "," << k.r << " two " << two;
      EXPECT_EQ(t.s.check.scoring_lines, k.lines) << k.c << "," << k.r;
      EXPECT_EQ(t.s.player.lettercount[2], two ? 2 * k.windows2 : 0);
      EXPECT_DOUBLE_EQ(t.s.player.playscore, t.s.position.score);
    }
  }
  // The corner in points: per line 2 x (3 + 9 + 27), and 2 x 1 per two-letter window.
  RulesState t;
  t.add_words({"aa", "aaa", "aaaa", "aaaaa"});
  t.two_letter_words(true);
  t.set_board({"AAAAA", "AAAAA", "AAAAA", "AAAAA", "AAAAA"});
  t.s.position.score = 100;
  t.s.check = score_player_tile(t.s.position, word_scoring_of(t.s), t.s.player, 0, 0);
  EXPECT_DOUBLE_EQ(t.s.player.playscore, 3 * 78 + 6);
  EXPECT_DOUBLE_EQ(t.s.position.score, 100 + 3 * 78 + 6);
}

TEST_F(Boardcheck_, CatReadsForwardAndTacBackward) {
  struct Case {
    std::vector<std::string_view> words;
    bool two;
    std::vector<std::string> listed;
    double points;
  };
  const std::vector<Case> cases{
      {{"cat"}, false, {"CAT"}, 3},
      {{"cat", "tac"}, false, {"CAT", "TAC"}, 6},
      {{"tac"}, false, {"TAC"}, 3},
      {{"cat", "at", "ta"}, true, {"CAT", "AT", "TA"}, 5},
      {{"cat", "at", "ta"}, false, {"CAT"}, 3},
      {{"dog"}, true, {}, 0},
  };
  for (const auto& k : cases) {
    RulesState t;
    for (auto w : k.words) t.add_words({w});
    t.two_letter_words(k.two);
    t.set_board({"CAT**", "*****", "*****", "*****", "*****"});
    t.s.check = score_player_tile(t.s.position, word_scoring_of(t.s), t.s.player, 2, 0);
    EXPECT_EQ(RulesState::words_of(t.s.player), k.listed) << k.listed.size();
    EXPECT_DOUBLE_EQ(t.s.position.score, k.points);
    EXPECT_EQ(t.s.check.scoring_lines, k.points >= 3 ? 1 : 0);
  }
  // The spans: CAT from the C to the new T, TAC back from the T to the C.
  add_words({"cat", "tac"});
  set_board({"CAT**", "*****", "*****", "*****", "*****"});
  s.check = score_player_tile(s.position, word_scoring_of(s), s.player, 2, 0);
  expect_span(3, 1, 0, 0, 2, 0);
  expect_span(3, 2, 2, 0, 0, 0);
  EXPECT_EQ(s.player.positions[3].start_x(3), 0);  // the list ends there
}

TEST_F(Boardcheck_, AComputersTileInTheWindowBreaksTheWord) {
  add_words({"cat", "at"});
  two_letter_words(true);
  set_board({"CaT**", "*****", "*****", "*****", "*****"});
  s.check = score_player_tile(s.position, word_scoring_of(s), s.player, 2, 0);
  EXPECT_EQ(s.player.scorewordcounter, 0);
  EXPECT_DOUBLE_EQ(s.player.playscore, 0);
  EXPECT_EQ(s.player.scoreword[1], "*");
}

TEST_F(Boardcheck_, APalindromeScoresOnceEachWay) {
  add_words({"pop"});
  set_board({"P****", "O****", "P****", "*****", "*****"});
  s.check = score_player_tile(s.position, word_scoring_of(s), s.player, 0, 2);
  EXPECT_EQ(RulesState::words_of(s.player), (std::vector<std::string>{"POP", "POP"}));
  EXPECT_DOUBLE_EQ(s.position.score, 6);
  expect_span(3, 1, 0, 0, 0, 2);  // downward
  expect_span(3, 2, 0, 2, 0, 0);  // then upward
}

TEST_F(Boardcheck_, ALongerWordScoresOnlyItsWindowsThroughTheNewTile) {
  add_words({"cat", "at", "cats", "ats", "sta", "ts"});
  two_letter_words(true);
  set_board({"*******", "*******", "*******", "*CATS**", "*******", "*******", "*******"});
  s.check = score_player_tile(s.position, word_scoring_of(s), s.player, 4, 3);
  EXPECT_EQ(RulesState::words_of(s.player), (std::vector<std::string>{"ATS", "STA", "CATS", "TS"}));
  EXPECT_DOUBLE_EQ(s.player.playscore, 3 + 3 + 9 + 1);
  expect_span(3, 1, 2, 3, 4, 3);
  expect_span(3, 2, 4, 3, 2, 3);
  expect_span(4, 1, 1, 3, 4, 3);
  expect_span(2, 1, 3, 3, 4, 3);
}

TEST_F(Boardcheck_, CountsTheLinesThatScoredLongerWords) {
  struct Case {
    std::vector<std::string_view> rows;
    int scoring_lines;
    double points;
  };
  const std::vector<Case> cases{
      {{"**C**", "**A**", "CAT**", "*****", "*****"}, 2, 14},  // across and down
      {{"*****", "*****", "CATAC", "*****", "*****"}, 1, 14},  // four words on one row
      {{"*****", "*****", "*AT**", "*****", "*****"}, 0, 1},   // only a two-letter word
      {{"C***C", "*A*A*", "**T**", "*A*A*", "C***C"}, 2, 28},  // both diagonals, both ways
  };
  for (const auto& k : cases) {
    RulesState t;
    t.add_words({"cat", "tac", "at"});
    t.two_letter_words(true);
    t.set_board(k.rows);
    t.s.check = score_player_tile(t.s.position, word_scoring_of(t.s), t.s.player, 2, 2);
    EXPECT_EQ(t.s.check.scoring_lines, k.scoring_lines) << k.rows[2];
    EXPECT_DOUBLE_EQ(t.s.player.playscore, k.points) << k.rows[2];
  }
}

TEST_F(Boardcheck_, WordsOfAnotherCaseOrListAreNeverFound) {
  // The check reads the full lists only, in lower case.
  add_words({"cat"}, Tables::Common);
  add_words({"CAT"}, Tables::Full);
  set_board({"CAT**", "*****", "*****", "*****", "*****"});
  s.check = score_player_tile(s.position, word_scoring_of(s), s.player, 2, 0);
  EXPECT_EQ(s.player.scorewordcounter, 0);
}

TEST_F(Boardcheck_, OneWindowIgnoresCellsPastTheEdge) {
  add_words({"cat", "at"});
  set_board({"CAT**", "*****", "*****", "*****", "*****"});
  const auto window = [&](std::initializer_list<WindowCell> cells) {
    score_window_words(s.position.board.letters, Side::Player, cells.begin(), static_cast<int>(cells.size()), s.lexicon,
                       word_scoring_of(s).centres, WordTarget{s.player, s.position.score});
  };
  window({{4, 0}, {5, 0}});
  window({{-1, 0}, {0, 0}, {1, 0}});
  window({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  EXPECT_EQ(s.player.scorewordcounter, 0);
  window({{0, 0}, {1, 0}, {2, 0}});
  window({{1, 0}, {2, 0}});
  EXPECT_EQ(RulesState::words_of(s.player), (std::vector<std::string>{"CAT", "AT"}));
}

}  // namespace
