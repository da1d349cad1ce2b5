// The computer's rating of empty cells, worked out by hand on small boards.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "opponent/comp_rating.h"
#include "opponent/rating_events.h"
#include "scoring/windows.h"
#include "support/rules_fixture.h"
#include "startup/computer_turn_of.h"

namespace {

using Threats = std::vector<std::pair<std::string, std::string>>;

void add(RulesState& t, const std::vector<std::string>& words, const Threats& threats,
         Tables into = Tables::Both) {
  for (const std::string& w : words) t.add_words({w}, into);
  for (const auto& [k, v] : threats) t.add_threats({{k, v}}, into);
}

void rate(RulesState& t, char face1, char face2, double defense) {
  t.s.ai.tile.front = face1;
  t.s.ai.tile.back = face2;
  t.s.match.defense = defense;
  evaluate_board(computer_turn_of(t.s));
}

TEST(CompRating, EmptyBoardWithoutTwoLetterWordsRatesEverythingZero) {
  RulesState t;
  t.set_board({"*****", "*****", "*****", "*****", "*****"});
  add(t, {"cat", "at"}, {{"ca*", "90"}, {"c*", "90"}});
  t.select_level(10);
  rate(t, 'c', 'a', 1);
  const ComputerScratch& b = t.s.scratch;
  for (const Grid<double>* g : {&b.front_ratings, &b.back_ratings, &b.both_ratings,
                                &b.front_points, &b.back_points, &b.front_threats,
                                &b.back_threats, &b.weighted_player_threats, &b.threats_when_empty})
    for (double v : g->cells()) EXPECT_EQ(v, 0);
}

// One cell (2, 2) of a 5 x 5 board rated with the faces given.
struct CellCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<std::string> words;
  Threats threats;
  bool two_letter;
  char face1, face2;
  double rating1, rating2;  // front_ratings / back_ratings at (2, 2)
  double own_threat_when_empty, threat1, threat2;
};

TEST(CompRating, CellRatingsWorkedOutByHand) {
  const std::vector<std::string> row_ca = {"*****", "*****", "ca***", "*****", "*****"};
  const std::vector<std::string> two_lines = {"**c**", "**a**", "ca***", "*****", "*****"};
  const std::vector<std::string> two_cs = {"*****", "**c**", "*c***", "*****", "*****"};
  const CellCase cases[] = {
      // "ca*" weighs 50 / 100 x 3 = 1.5. Face 1 finishes "cat" (3 > 1.5: no
      // penalty) and keeps the empty pass's 1.5: 4.5 + 0.6 x 1.5. Face 2 only
      // pays twice the empty value.
      {"finishes its word", row_ca, {"cat"}, {{"ca*", "50"}}, false, 't', 'x', 5.4, -3, 1.5, 1.5, 0},
      {"both readings listed", row_ca, {"cat", "tac"}, {{"ca*", "50"}}, false, 't', 'x', 9.9, -3, 1.5, 1.5, 0},
      // Weight 4.5 is more than the 3 points: the penalty of 9 stays.
      {"penalty not escaped", row_ca, {"cat"}, {{"ca*", "150"}}, false, 't', 'x', -1.8, -9, 4.5, 4.5, 0},
      // Face 1 without a word: 0.6 x 1.5 - 3; face 2 gets no share of the weight.
      {"no word either face", row_ca, {"cat"}, {{"ca*", "50"}}, false, 'x', 'y', -2.1, -3, 1.5, 1.5, 0},
      // Two lines with tallies of 4.5: n = 2. 6 + 9 x 0.75 x 1.6 - 18.
      {"two strong lines", two_lines, {"cat"}, {{"ca*", "150"}}, false, 't', 'x', 1.8, -18, 9, 9, 0},
      // Two-cell patterns weigh 4 each but raise no tally: n stays 1. 0.6 x 8 - 16.
      {"two-cell windows tally nothing", two_cs, {}, {{"c*", "400"}}, true, 'x', 'y', -11.2, -16, 8, 8, 0},
      // The same board with two-letter words off: nothing at all.
      {"two-cell windows off", two_cs, {}, {{"c*", "400"}}, false, 'x', 'y', 0, 0, 0, 0, 0},
  };
  for (const CellCase& k : cases) {
    SCOPED_TRACE(k.name);
    RulesState t;
    reset_board(t.s.position.board, 5);
    t.s.scratch.resize(5);
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 5; ++c) {
        const char ch = k.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        if (ch != '*') place_computer_tile(t.s.position.board, c, r, ch);
      }
    add(t, k.words, k.threats);
    t.select_level(10);
    t.two_letter_words(k.two_letter);
    rate(t, k.face1, k.face2, 1);
    const ComputerScratch& b = t.s.scratch;
    EXPECT_NEAR(b.front_ratings(2, 2), k.rating1, 1e-9);
    EXPECT_NEAR(b.back_ratings(2, 2), k.rating2, 1e-9);
    EXPECT_EQ(b.both_ratings(2, 2), b.front_ratings(2, 2));
    EXPECT_EQ(b.both_ratings(2, 7), b.back_ratings(2, 2));
    EXPECT_NEAR(b.threats_when_empty(2, 2), k.own_threat_when_empty, 1e-9);
    EXPECT_NEAR(b.front_threats(2, 2), k.threat1, 1e-9);
    EXPECT_NEAR(b.back_threats(2, 2), k.threat2, 1e-9);
    // The trial placements are undone.
    EXPECT_EQ(t.s.scratch.trial_letters, t.s.position.board.letters);
    EXPECT_EQ(t.s.position.board.owners(2, 2), kOwnerEmpty);
  }
}

TEST(CompRating, PatternWeightsByLengthForEitherSide) {
  // L - 1 letters left of cell (4, 2), value 50 for the pattern they make.
  struct Case {
    int L;
    double own, player;
  };
  const Case cases[] = {{2, 0.5, 1.5}, {3, 1.5, 1.5}, {4, 60.0 / 100 * 9, 75.0 / 100 * 9}, {5, 70.0 / 100 * 27, 27}};
  const std::string letters = "abcd";
  for (const Case& k : cases) {
    for (bool player : {false, true}) {
      SCOPED_TRACE(std::to_string(k.L) + (player ? " player" : " computer"));
      RulesState t;
      t.set_board({"*****", "*****", "*****", "*****", "*****"});
      const std::string word = letters.substr(0, static_cast<std::size_t>(k.L - 1));
      for (int i = 0; i < k.L - 1; ++i) {
        const int c = 5 - k.L + i;
        if (player)
          place_player_tile(t.s.position.board, c, 2, static_cast<char>(word[static_cast<std::size_t>(i)] - 'a' + 'A'));
        else
          place_computer_tile(t.s.position.board, c, 2, word[static_cast<std::size_t>(i)]);
      }
      add(t, {}, {{word + "*", "50"}});
      t.select_level(10);
      t.two_letter_words(true);
      rate(t, 'x', 'y', 1);
      const ComputerScratch& b = t.s.scratch;
      EXPECT_NEAR(b.threats_when_empty(4, 2), player ? 0 : k.own, 1e-9);
      EXPECT_NEAR(b.weighted_player_threats(4, 2), player ? k.player : 0, 1e-9);
    }
  }
}

TEST(CompRating, PlayerPatternsWeighByDefenseAndAlwaysByTheFullTables) {
  struct Case {
    double defense, rating;
  };
  for (const Case& k : {Case{0, 0}, Case{1, 1.5}, Case{500, 750}}) {
    RulesState t;
    t.set_board({"*****", "*****", "CA***", "*****", "*****"});
    add(t, {}, {{"ca*", "50"}}, Tables::Full);
    t.select_level(5);  // the computer's own patterns come from the common tables
    rate(t, 't', 'x', k.defense);
    const ComputerScratch& b = t.s.scratch;
    EXPECT_NEAR(b.weighted_player_threats(2, 2), k.rating, 1e-9) << k.defense;
    EXPECT_NEAR(b.front_ratings(2, 2), k.rating, 1e-9) << k.defense;
    EXPECT_NEAR(b.back_ratings(2, 2), k.rating, 1e-9) << k.defense;
  }
}

TEST(CompRating, OwnPatternsAndShortWordsComeFromTheLevelsTables) {
  // At level 9 the computer's own patterns come from the common tables and
  // its three-letter words from the full set; at level 7 from the common set.
  struct Case {
    int level;
    Tables threat_in, word_in;
    double own_threat_when_empty, score;
  };
  const Case cases[] = {
      {10, Tables::Full, Tables::Full, 1.5, 3},   {9, Tables::Full, Tables::Full, 0, 3},
      {9, Tables::Common, Tables::Full, 1.5, 3},  {7, Tables::Common, Tables::Full, 1.5, 0},
      {7, Tables::Common, Tables::Common, 1.5, 3},
  };
  for (const Case& k : cases) {
    RulesState t;
    t.set_board({"*****", "*****", "ca***", "*****", "*****"});
    add(t, {}, {{"ca*", "50"}}, k.threat_in);
    add(t, {"cat"}, {}, k.word_in);
    t.select_level(k.level);
    rate(t, 't', 'x', 1);
    EXPECT_NEAR(t.s.scratch.threats_when_empty(2, 2), k.own_threat_when_empty, 1e-9) << k.level;
    EXPECT_EQ(t.s.scratch.front_points(2, 2), k.score) << k.level;
  }
}

TEST(CompRating, WindowsRunningOffTheBoardNeverCount) {
  // Every other cell holds the computer's 'a' and every run of a's is a word,
  // so face 'a' scores each on-board window twice (a palindrome) and nothing
  // else. Counted by hand per line: centre 108 x 4 (+ 8 two-cell windows);
  // corner 78 on three lines (+ 3); right edge 78 + 102 + 0 + 24 (+ 5).
  struct Case {
    int c, r;
    bool two_letter;
    double score;
  };
  const Case cases[] = {{2, 2, false, 432}, {2, 2, true, 448}, {0, 0, false, 234},
                        {0, 0, true, 240},  {4, 1, false, 204}, {4, 1, true, 214}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.c) + "," + std::to_string(k.r) + (k.two_letter ? " two" : ""));
    RulesState t;
    t.set_board({"aaaaa", "aaaaa", "aaaaa", "aaaaa", "aaaaa"});
    t.s.position.board.letters(k.c, k.r) = kEmptyCell;
    t.s.position.board.owners(k.c, k.r) = kOwnerEmpty;
    add(t, {"aa", "aaa", "aaaa", "aaaaa"}, {});
    t.select_level(10);
    t.two_letter_words(k.two_letter);
    rate(t, 'a', 'b', 1);
    EXPECT_EQ(t.s.scratch.front_points(k.c, k.r), k.score);
    EXPECT_EQ(t.s.scratch.back_points(k.c, k.r), 0);
  }
}

TEST(CompRating, OneWindowAddsToTheAccumulators) {
  RulesState t;
  t.set_board({"ca***", "*****", "*****", "*****", "*****"});
  add(t, {"cat"}, {{"ca*", "50"}, {"*ac", "50"}});
  t.select_level(10);
  AiState& ai = t.s.ai;
  ai.in_empty_pass = true;
  const auto window = [&](std::initializer_list<WindowCell> cells) {
    examine_window(make_rating_view(computer_turn_of(t.s)), ai, cells.begin(), static_cast<int>(cells.size()),
                   ai.current_line);
  };
  window({{0, 0}, {1, 0}, {2, 0}});  // "ca*" forwards
  window({{2, 0}, {1, 0}, {0, 0}});  // "*ac": the other reading is its own key
  EXPECT_NEAR(ai.own_threat, 3, 1e-12);
  EXPECT_NEAR(ai.own_threat_when_empty, 3, 1e-12);
  window({{-1, 0}, {0, 0}, {1, 0}});  // off the board
  window({{0, 0}, {1, 0}});           // "ca" is no word
  EXPECT_EQ(ai.face_points, 0);
  EXPECT_NEAR(ai.own_threat, 3, 1e-12);
}

}  // namespace
