// The computer's word scoring: its own tiles only, read from the board,
// by the full word lists, listed in the shared window order.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/rules_fixture.h"
#include "scoring/comp_final_score.h"
#include "scoring/window_words.h"
#include "startup/word_scoring_of.h"

namespace {

// Drives the computer's scoring on small boards where lower-case letters are its own tiles,
// upper-case ones the player's and an asterisk an empty cell.
class CompScoring : public RulesTest {
 protected:
  // Checks the k-th word of length L, with k counting from 1 within that length; (c1, r1) is the
  // cell of its first letter as read, so a backward word has its ends swapped.
  void expect_span(int L, int k, int c1, int r1, int c2, int r2) {
    RulesState::expect_span(s.computer, L, k, c1, r1, c2, r2);
  }
};

TEST_F(CompScoring, APalindromeAndAWordWithAWordBackwardEachScoreTwice) {
  add_words({"pop", "tops", "spot"});
  set_board({"p*tops", "o*****", "p*****", "******", "******", "******"});
  s.position.comp_score = 10;
  // Both calls write to one record with no reset between them, so words and points add up across
  // the two tiles.
  score_computer_tile(s.position, word_scoring_of(s), s.computer, 0, 2);
  score_computer_tile(s.position, word_scoring_of(s), s.computer, 5, 0);
  EXPECT_EQ(RulesState::words_of(s.computer), (std::vector<std::string>{"POP", "POP", "TOPS", "SPOT"}));
  EXPECT_DOUBLE_EQ(s.computer.playscore, 3 + 3 + 9 + 9);
  // The 24 points go on top of the 10 already there, while the player's total stays untouched.
  EXPECT_DOUBLE_EQ(s.position.comp_score, 10 + 24);
  EXPECT_DOUBLE_EQ(s.position.score, 0);
  expect_span(3, 1, 0, 0, 0, 2);
  expect_span(3, 2, 0, 2, 0, 0);
  expect_span(4, 1, 2, 0, 5, 0);
  expect_span(4, 2, 5, 0, 2, 0);
}

TEST(CompScoringOrder, ListsAcrossThenDownThenBothDiagonalsThenTwoLetterWords) {
  for (bool two : {true, false}) {
    // A fresh state for each pass, since words left in the record would be listed again.
    RulesState t;
    t.add_words({"cat", "bat", "rat", "hat", "at"});
    t.two_letter_words(two);
    // The new t at (2, 2) ends four words at once: cat across, bat down, rat on the falling
    // diagonal and hat on the rising one.
    t.set_board({"r*b**", "*aa**", "cat**", "*a***", "h****"});
    score_computer_tile(t.s.position, word_scoring_of(t.s), t.s.computer, 2, 2);
    std::vector<std::string> expected{"CAT", "BAT", "RAT", "HAT"};
    if (two) expected.insert(expected.end(), {"AT", "AT", "AT", "AT"});
    EXPECT_EQ(RulesState::words_of(t.s.computer), expected) << two;
    EXPECT_EQ(t.s.computer.lettercount[2], two ? 4 : 0);
    EXPECT_EQ(t.s.computer.lettercount[3], 4);
    // Four three-letter words give 4 x 3 = 12, and the four two-letter ones add 4 x 1.
    EXPECT_DOUBLE_EQ(t.s.position.comp_score, two ? 16 : 12);
  }
}

TEST(CompScoringOwners, OnlyTheComputersOwnTilesOnTheBoardMakeItsWords) {
  struct Case { std::string_view row; int c; std::vector<std::string> listed; };
  const std::vector<Case> cases{
      {"cats*", 3, {"ATS", "CATS"}},
      {"cAts*", 3, {}},            // the player's letter in the middle
      {"c*ts*", 3, {}},            // a gap
      {"**cat", 4, {"CAT", "AT"}},  // windows past the right edge hold nothing
      {"CATS*", 3, {}},            // the player's word
  };
  for (const auto& k : cases) {
    RulesState t;
    // CAT, AT and CA lie on the row cats* as well, but their windows miss the new tile in column
    // 3, so they must not be listed.
    t.add_words({"cats", "cat", "ats", "at", "ca"});
    t.two_letter_words(true);
    t.set_board({k.row, "*****", "*****", "*****", "*****"});
    score_computer_tile(t.s.position, word_scoring_of(t.s), t.s.computer, k.c, 0);
    EXPECT_EQ(RulesState::words_of(t.s.computer), k.listed) << k.row;
  }
}

TEST_F(CompScoring, TheFullListsDecideAtEveryLevel) {
  add_words({"cat"}, Tables::Full);
  // The same three tiles read backward spell tac, so it would be listed too if the common list
  // were consulted.
  add_words({"tac"}, Tables::Common);
  select_level(1);
  set_board({"cat**", "*****", "*****", "*****", "*****"});
  score_computer_tile(s.position, word_scoring_of(s), s.computer, 2, 0);
  EXPECT_EQ(RulesState::words_of(s.computer), (std::vector<std::string>{"CAT"}));
}

TEST_F(CompScoring, TwoFiveLetterWordsKeepTheirOwnSpans) {
  add_words({"earth", "eagle"});
  // Both words start from the new e in the corner and differ only in where they end; at 27 points
  // each they make 54.
  set_board({"earth", "a****", "g****", "l****", "e****"});
  score_computer_tile(s.position, word_scoring_of(s), s.computer, 0, 0);
  EXPECT_EQ(RulesState::words_of(s.computer), (std::vector<std::string>{"EARTH", "EAGLE"}));
  EXPECT_EQ(s.computer.lettercount[5], 2);
  EXPECT_DOUBLE_EQ(s.position.comp_score, 54);
  expect_span(5, 1, 0, 0, 4, 0);
  expect_span(5, 2, 0, 0, 0, 4);
  EXPECT_EQ(s.computer.positions[5].start_x(3), 0);
}

TEST_F(CompScoring, OneWindowReadsOnlyWhatLiesOnTheBoard) {
  add_words({"cat", "at"});
  set_board({"cat**", "*****", "*****", "*****", "*****"});
  // Calls the window reader directly, so the test can hand it cells that a board position would
  // not normally give.
  const auto window = [&](std::initializer_list<WindowCell> cells) {
    score_window_words(s.position.board.letters, Side::Computer, cells.begin(),
                       static_cast<int>(cells.size()), s.lexicon, word_scoring_of(s).centres,
                       WordTarget{s.computer, s.position.comp_score});
  };
  window({{-1, 0}, {0, 0}, {1, 0}});
  // This window and the next hold cat followed by empty cells; skipping the blanks instead of
  // rejecting the window would wrongly score CAT.
  window({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  window({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  // The second cell is in row 5, one below the last row of this five-row board.
  window({{4, 4}, {4, 5}});
  EXPECT_EQ(s.computer.scorewordcounter, 0);
  // Whole windows on the same board do score, and the words are listed in the order of the calls.
  window({{0, 0}, {1, 0}, {2, 0}});
  window({{1, 0}, {2, 0}});
  EXPECT_EQ(RulesState::words_of(s.computer), (std::vector<std::string>{"CAT", "AT"}));
}

}  // namespace
