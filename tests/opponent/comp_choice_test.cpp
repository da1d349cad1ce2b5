// The computer's choice: per-move strength, ranking, rank windows, the
// fallback placement and the whole move.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "opponent/comp_choice.h"
#include "opponent/pick.h"
#include "support/rules_fixture.h"
#include "startup/computer_turn_of.h"

namespace {

// Checks the computer's move step by step and then whole: the strength for the move, the ranking
// of rated faces, the draw of a rank, the placement or fallback, and the full turn with its score.
// The steps hand results on through the shared rules state, so a test can plant ranks or ratings
// and run only the step it is about. Random steps are checked either by repeating the draw and
// comparing the set of ranks seen, or by copying the generator beforehand and making the same
// draws in the same order.
struct MoveStrength {
  int move;
  int difficulty;
  double defense;
};

// The entries of checks must rise by move, since the last one sets how many moves are played.
// Moves not listed are played as well, because an earlier move can change what a later one starts
// from. The chosen weight is also the defense the match begins with.
struct AdjustCase {
  const char* name;
  int level, chosen_level;
  double chosen_strategy_weight;
  int go_first, tiles_per_side;
  std::vector<MoveStrength> checks;
};

TEST(CompChoice, PerMoveAdjustmentsOverAMatch) {
  // In the resumed case the match runs at 6 while the menu says 3: move 2 still plays at 6, the
  // strong move 3 at 10, and only move 4 comes back down to 3.
  const AdjustCase cases[] = {
      {"level 6 with -3: every third move strong, then weight 1", 6, 6, 100, 1, 35,
       {{1, 6, 100}, {2, 6, 100}, {3, 10, 500}, {4, 6, 1}, {5, 6, 1}, {6, 10, 500}, {7, 6, 1}, {8, 6, 1}, {9, 10, 500}}},
      {"an offensive strategy never varies", 6, 6, 0.5, 1, 35, {{1, 6, 0.5}, {3, 6, 0.5}, {4, 6, 0.5}, {6, 6, 0.5}}},
      {"the player went first: the last two moves only score", 6, 6, 100, 1, 25,
       {{21, 10, 500}, {22, 6, 1}, {23, 6, 1}, {24, 6, 0}, {25, 6, 0}}},
      {"the computer went first: its last moves are ordinary", 6, 6, 100, 0, 25, {{24, 10, 500}, {25, 6, 1}}},
      {"a resumed level returns to the menu level", 6, 3, 1, 1, 35, {{2, 6, 1}, {3, 10, 500}, {4, 3, 1}, {6, 10, 500}}},
      {"level 10 with 20 tiles", 10, 10, 4, 1, 20, {{18, 10, 4}, {19, 10, 0}, {20, 10, 0}}},
  };
  for (const AdjustCase& k : cases) {
    SCOPED_TRACE(k.name);
    RulesState t;
    t.select_level(k.level);
    t.s.settings.chosen_level = k.chosen_level;
    t.s.settings.chosen_strategy_weight = k.chosen_strategy_weight;
    t.s.settings.go_first = k.go_first;
    t.s.match.defense = k.chosen_strategy_weight;
    std::vector<std::pair<int, double>> seen;
    for (int move = 1; move <= k.checks.back().move; ++move) {
      // The player's tiles left when the computer makes this move.
      t.s.position.tiles_left = k.tiles_per_side - (k.go_first == 1 ? move : move - 1);
      // With 25 tiles and the player first, moves 24 and 25 see 1 and 0 tiles left and get weight
      // 0, although 24 would otherwise be a strong third move. With the computer first, move 25
      // also sees 1 left but keeps weight 1, so the tile count alone does not decide.
      apply_move_adjustments(computer_turn_of(t.s));
      seen.emplace_back(t.s.match.difficulty, t.s.match.defense);
    }
    for (const MoveStrength& m : k.checks) {
      const auto& [difficulty, defense] = seen[static_cast<std::size_t>(m.move - 1)];
      EXPECT_EQ(difficulty, m.difficulty) << "move " << m.move;
      EXPECT_EQ(defense, m.defense) << "move " << m.move;
    }
  }
}

TEST(CompChoice, RankingTakesTheFirstOfEqualEntriesInOneSearchOrder) {
  RulesState t;
  t.set_board({"*****", "*****", "*****", "*****", "*****"});
  // Both faces share this grid: on a 5 x 5 board rows 0 to 4 are face 1 and rows 5 to 9 are face 2
  // of the same cells. Ties go to the lower column, then to the lower row.
  Grid<double>& g = t.s.scratch.both_ratings;
  g(3, 1) = 5;
  g(2, 7) = 5;          // face 2 of (2, 2): an earlier column
  g(4, 0) = 4;
  g(4, 5) = 4;          // face 2 of the same cell ranks after face 1
  g(0, 4) = 3;
  g(1, 2) = 3.000005;   // within the tolerance of 3: the earlier entry is taken first
  g(4, 9) = -2;         // below every zero: never ranked
  rank_placements(computer_turn_of(t.s));
  const AiState& ai = t.s.ai;
  struct Rank {
    double score;
    int x, y;
  };
  // The score kept is the highest found, while the place is the first entry within the tolerance
  // of it. So (0, 4), which holds 3, is ranked with 3.000005, and (1, 2) follows with the same
  // score.
  const Rank expected[] = {{5, 2, 7}, {5, 3, 1}, {4, 4, 0}, {4, 4, 5}, {3.000005, 0, 4}, {3.000005, 1, 2}};
  for (std::size_t i = 0; i < 20; ++i) {
    const Rank want = i < std::size(expected) ? expected[i] : Rank{0, 0, 0};
    EXPECT_EQ(ai.ranked_rating[i], want.score) << i;
    EXPECT_EQ(ai.ranked_column[i], want.x) << i;
    EXPECT_EQ(ai.ranked_row[i], want.y) << i;
  }
  // An entry is set to 0 once ranked, so the grid no longer holds the ratings of the placements
  // taken; the negative one was never taken and keeps its value.
  EXPECT_EQ(g(4, 9), -2);
  EXPECT_EQ(g(1, 2), 0);
}

// Draws again and again from the ranks the caller has planted, letting the generator run on. With
// ten equally likely ranks, the chance that 2000 draws miss a given one is 0.9 to the power 2000,
// practically nothing.
std::set<int> choices(RulesState& t, int draws) {
  std::set<int> seen;
  for (int i = 0; i < draws; ++i) {
    choose_rank(computer_turn_of(t.s));
    seen.insert(t.s.ai.chosen_rank);
  }
  return seen;
}

std::set<int> range_set(int lo, int hi) {
  std::set<int> s;
  for (int i = lo; i <= hi; ++i) s.insert(i);
  return s;
}

TEST(CompChoice, RankWindowOfEveryLevel) {
  // Indexed by level, so entry 0 is only a filler. Both ends belong to the window: level 4 may
  // take ranks 1 to 10 but never the best, while levels 9 and 10 take nothing else.
  const std::pair<int, int> windows[11] = {{0, 0},  {10, 18}, {6, 12}, {3, 11}, {1, 10}, {0, 6},
                                           {0, 4},  {0, 2},   {0, 1},  {0, 0},  {0, 0}};
  for (int level = 1; level <= 10; ++level) {
    RulesState t;
    t.set_board({"*********", "*********", "*********", "*********", "*********", "*********", "*********",
                 "*********", "*********"});
    for (std::size_t i = 0; i < 20; ++i) t.s.ai.ranked_row[i] = static_cast<int>(i % 3);  // never ns apart
    t.s.match.difficulty = level;
    Rng untouched = t.s.rng;
    EXPECT_EQ(choices(t, 2000), range_set(windows[level].first, windows[level].second)) << level;
    if (level >= 9) {
      // The copy was made before the draws, so an equal next number shows that levels 9 and 10 use
      // no random number when choosing a rank. Tests that predict later draws at level 10 rest on
      // this.
      EXPECT_EQ(t.s.rng.irandom_range(0, 1000000), untouched.irandom_range(0, 1000000));
    }
  }
}

TEST(CompChoice, TwoFacesInOneRowSkipToTheNextRank) {
  struct Case {
    int level;
    int at;          // ranks at - 1 and at get the rows below
    int row_before, row_at;
    std::set<int> expected;
  };
  const int ns = 9;
  // It is the later rank of the pair that gives way, and the skip may leave the level's window:
  // level 8 draws 0 or 1 but can end at 2. In the last case ranks 4 and 5 are the pair, so 5 is
  // missing and 4 stays.
  const Case cases[] = {
      {8, 1, 3, 3 + ns, {0, 2}},        // the two faces of a row: a draw of 1 gives rank 2
      {8, 1, 3 + ns, 3, {0, 2}},        // in either order
      {8, 1, 3, 3, {0, 1}},             // the same row and face: no skip
      {8, 1, 3, 4 + ns, {0, 1}},        // rows differing by other than ns: no skip
      {4, 5, 2, 2 + ns, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
  };
  for (const Case& k : cases) {
    RulesState t;
    t.set_board({"*********", "*********", "*********", "*********", "*********", "*********", "*********",
                 "*********", "*********"});
    AiState& ai = t.s.ai;
    for (std::size_t i = 0; i < 20; ++i) {
      // Filler rows alternate between 0 and 5, so neighbouring ranks are never 9 apart and only
      // the planted pair can cause a skip.
      ai.ranked_row[i] = static_cast<int>(i % 2) * 5;
      ai.ranked_column[i] = static_cast<int>(i % 7);  // columns never matter
    }
    ai.ranked_row[static_cast<std::size_t>(k.at - 1)] = k.row_before;
    ai.ranked_row[static_cast<std::size_t>(k.at)] = k.row_at;
    t.s.match.difficulty = k.level;
    EXPECT_EQ(choices(t, 2000), k.expected) << k.level << " " << k.row_before << " " << k.row_at;
  }
}

const std::vector<std::string_view> kEmpty9 = {"*********", "*********", "*********", "*********", "*********",
                                                "*********", "*********", "*********", "*********"};

// Takes the board size from the number of rows, so each row must be that long. Text is read as row
// then column while cells are addressed as column then row. Every letter placed belongs to the
// player.
void set_rows(RulesState& t, const std::vector<std::string_view>& rows) {
  const int ns = static_cast<int>(rows.size());
  reset_board(t.s.position.board, ns);
  t.s.scratch.resize(ns);
  for (int r = 0; r < ns; ++r)
    for (int c = 0; c < ns; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (ch != '*') place_player_tile(t.s.position.board, c, r, ch);
    }
}

TEST(CompChoice, FirstFallbackTakesTheCentreOrACellToItsRight) {
  // Nothing rates above zero (no words, no patterns), so every move falls back.
  struct Case {
    const char* name;
    std::vector<std::string_view> rows;
    int c, r, fallback_count;
  };
  // With the centre taken, the next try is two columns on for the 9 wide board, 4 to 6, but one
  // column on for the 10 wide one, 5 to 6. If that is taken as well, the search runs down each
  // column from the left, and this extra step raises fallback_count to 2.
  const Case cases[] = {
      {"odd board: the centre", kEmpty9, 4, 4, 1},
      {"even board: halves round up", std::vector<std::string_view>(10, "**********"), 5, 5, 1},
      {"odd board, centre taken", {"*********", "*********", "*********", "*********", "****A****", "*********",
                                   "*********", "*********", "*********"}, 6, 4, 1},
      {"even board, centre taken", {"**********", "**********", "**********", "**********", "**********",
                                    "*****A****", "**********", "**********", "**********", "**********"}, 6, 5, 1},
      {"both taken: the first empty cell", {"*********", "*********", "*********", "*********", "****A*B**",
                                            "*********", "*********", "*********", "*********"}, 0, 0, 2},
      {"column by column", {"C********", "*********", "*********", "*********", "****A*B**", "*********",
                            "*********", "*********", "*********"}, 0, 1, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RulesState t;
    set_rows(t, k.rows);
    t.select_level(10);
    const ComputerMove move = play_computer_tile(computer_turn_of(t.s), 'q', 'z');
    const Board& b = t.s.position.board;
    EXPECT_EQ(b.letters(k.c, k.r), 'q');
    EXPECT_EQ(b.owners(k.c, k.r), kOwnerComputer);
    EXPECT_EQ(t.s.ai.fallback_count, k.fallback_count);
    EXPECT_EQ(t.s.ai.placed_face, 'q');
    EXPECT_TRUE(move.placed);
    EXPECT_EQ(move.c, k.c);
    EXPECT_EQ(move.r, k.r);
  }
}

TEST(CompChoice, LaterFallbacksTakeARandomCellOrTheFirstEmptyOne) {
  for (bool crowded : {false, true}) {
    RulesState t;
    set_rows(t, kEmpty9);
    if (crowded)  // all but the last cell held by the player
      for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
          if (c != 8 || r != 8) place_player_tile(t.s.position.board, c, r, 'E');
    t.select_level(10);
    // A count of 1 makes this a later fallback, so the centre is no longer tried first.
    t.s.ai.fallback_count = 1;
    // The copy foretells the cell, column before row. This works only while nothing draws before
    // the fallback does, which holds at level 10 because its rank is fixed.
    Rng expect = t.s.rng;
    int c = expect.irandom_range(0, 8);
    int r = expect.irandom_range(0, 8);
    int fallback_count = 2;
    // A drawn cell that is taken leads to the search for the first empty one, here (8, 8), and the
    // count rises twice in one move, from 1 to 3. Should the draw hit (8, 8) itself, it rises
    // once.
    if (crowded && (c != 8 || r != 8)) {
      c = r = 8;
      fallback_count = 3;
    }
    play_computer_tile(computer_turn_of(t.s), 'q', 'z');
    EXPECT_EQ(t.s.position.board.letters(c, r), 'q') << crowded;
    EXPECT_EQ(t.s.ai.fallback_count, fallback_count) << crowded;
  }
}

TEST(CompChoice, RankedChoiceOrFallbackWhenTheDrawnRankIsEmpty) {
  // Five positive face-1 ratings in row 0 and the best rating of all on face 2
  // of (2, 3). Level 10 takes face 2 there; level 1 draws a rank of 10 or more,
  // finds it empty and falls back to a random cell without counting it.
  for (int level : {10, 1}) {
    RulesState t;
    set_rows(t, kEmpty9);
    t.select_level(level);
    Board& b = t.s.position.board;
    ComputerScratch& g = t.s.scratch;
    for (int c = 0; c < 5; ++c) g.front_ratings(c, 0) = g.both_ratings(c, 0) = c + 1;
    // Ratings are planted instead of computed, so they must agree in both places as they do after
    // a real rating: face 2 of row 3 sits at row 3 + 9 = 12 of both_ratings.
    g.back_ratings(2, 3) = g.both_ratings(2, 3 + 9) = 10;
    t.s.ai.tile.front = 'q';
    t.s.ai.tile.back = 'z';
    Rng expect = t.s.rng;
    choose_and_place(computer_turn_of(t.s));
    if (level == 10) {
      EXPECT_EQ(b.letters(2, 3), 'z');
      EXPECT_EQ(t.s.ai.chosen_rank, 0);
    } else {
      // Only six ratings are positive, filling ranks 0 to 5, so any rank from 10 to 18 is empty.
      // The copy has to draw in the game's order: rank, column, row.
      const int rank = expect.irandom_range(10, 18);
      const int c = expect.irandom_range(0, 8);
      const int r = expect.irandom_range(0, 8);
      EXPECT_EQ(t.s.ai.chosen_rank, rank);
      EXPECT_EQ(b.letters(c, r), 'q');
      EXPECT_EQ(t.s.ai.fallback_count, 0);
    }
  }
}

TEST(CompMove, StartsOnlyWithATileLeftAndAnEmptyCell) {
  struct Case {
    int tl, go_first;
    bool full, ends;
  };
  // With no tiles left the turn still goes ahead if the player went first, since the computer's
  // answer to the last tile is due; if the computer went first, the match is over. A full board
  // ends it whatever the tile count.
  const Case cases[] = {{0, 0, false, true}, {0, 1, false, false}, {3, 1, true, true}, {3, 0, false, false}};
  for (const Case& k : cases) {
    RulesState t;
    t.set_board({"AB***", "*****", "*****", "*****", "*****"});
    if (k.full)
      for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) place_player_tile(t.s.position.board, c, r, 'E');
    t.s.position.tiles_left = k.tl;
    t.s.settings.go_first = k.go_first;
    const ComputerMove move = take_computer_turn(computer_turn_of(t.s));
    EXPECT_EQ(move.match_over, k.ends) << k.tl << " " << k.go_first << " " << k.full;
    EXPECT_EQ(move.placed, !k.ends) << k.tl << " " << k.go_first << " " << k.full;
  }
}

TEST(CompMove, DrawsAtTheTurnCounterPlacesAndScoresBeforeReturningTheCell) {
  // The computer holds "ca" before (2, 2); its tile at turn_number 3 shows x and t.
  // At level 10 face 2 makes "cat": 3 points, scored before the tile is shown.
  RulesState t;
  t.set_board({"*****", "*****", "ca***", "*****", "*****"});
  t.add_words({"cat"});
  t.add_threats({{"ca*", "50"}});
  t.select_level(10);
  t.s.position.deck.turn_number = 3;
  // The deck entry is the index of the tile's front face in tile_faces, and the back face is the
  // next one: 10 for x, 11 for t.
  t.s.position.deck.computer_deck[3] = 10;
  t.s.position.deck.tile_faces[10] = 'x';
  t.s.position.deck.tile_faces[11] = 't';
  t.s.position.tiles_left = 5;
  const ComputerMove move = take_computer_turn(computer_turn_of(t.s));
  EXPECT_EQ(t.s.ai.tile.front, 'x');
  EXPECT_EQ(t.s.ai.tile.back, 't');
  EXPECT_EQ(t.s.ai.placed_face, 't');
  ASSERT_TRUE(move.placed);
  EXPECT_EQ(move.c, 2);
  EXPECT_EQ(move.r, 2);
  EXPECT_EQ(t.s.position.board.letters(2, 2), 't');
  EXPECT_EQ(t.s.position.comp_score, 3);
  EXPECT_EQ(t.s.position.board.owners(2, 2), kOwnerComputer);
  // The turn reads the counter to find its tile but does not move it on.
  EXPECT_EQ(t.s.position.deck.turn_number, 3);
}

}  // namespace
