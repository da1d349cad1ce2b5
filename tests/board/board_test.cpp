// The board's grids, owner codes, cell geometry and placing of tiles.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "board/board.h"
#include "opponent/computer_scratch.h"
#include "support/rules_fixture.h"
#include "startup/board_geometry.h"

namespace {

TEST(BoardGeometry, CellCentresSitHalfACellInsideTheEdges) {
  struct Case { int ns, c, r; double x, dy; };  // dy: distance below the board's top edge
  // On a board 1080 wide, 9 cells are 120 each, so the first centre is at 60 and the last at 1080
  // - 60. With 15 cells of 72 the half is 36. With 5 cells of 216, column 2 is centred at 2.5 *
  // 216 = 540 and row 1 at 1.5 * 216 = 324.
  const Case cases[] = {
      {9, 0, 0, 60, 60}, {9, 8, 8, 1080 - 60, 1080 - 60}, {15, 14, 14, 1080 - 36, 1080 - 36}, {5, 2, 1, 540, 324},
  };
  Display d;
  for (const auto& k : cases) {
    Board b;
    reset_board(b, k.ns);
    EXPECT_DOUBLE_EQ(cell_center_x(b, d, k.c), k.x) << k.ns << " " << k.c;
    EXPECT_DOUBLE_EQ(cell_center_y(b, d, k.r), d.board_top + k.dy) << k.ns << " " << k.r;
  }
}

TEST(BoardGeometry, EveryPointInsideACellMapsBackToThatCellOnEveryBoardSize) {
  Display d;
  for (int ns = 5; ns <= 15; ++ns) {
    Board b;
    reset_board(b, ns);
    EXPECT_DOUBLE_EQ(b.cell_size, 1080.0 / ns);
    const double q = b.cell_size;
    for (int i = 0; i < ns; ++i) {
      // The fractions come close to both borders of the cell but never touch them, since on a
      // border rounding could tip the point into the neighbouring cell.
      for (double f : {0.001, 0.25, 0.5, 0.75, 0.999}) {
        EXPECT_EQ(cell_column_at(b, d, d.board_left + (i + f) * q), i) << ns << " " << i << " " << f;
        EXPECT_EQ(cell_row_at(b, d, d.board_top + (i + f) * q), i) << ns << " " << i << " " << f;
      }
      EXPECT_EQ(cell_column_at(b, d, cell_center_x(b, d, i)), i);
      EXPECT_EQ(cell_row_at(b, d, cell_center_y(b, d, i)), i);
    }
    // The outer edges: the top-left corner is on the board, the bottom edge itself is not.
    EXPECT_EQ(cell_column_at(b, d, 0), 0);
    EXPECT_EQ(cell_row_at(b, d, d.board_top), 0);
    EXPECT_EQ(cell_row_at(b, d, d.board_bottom - 0.01), ns - 1);
    // The bottom edge belongs to the row after the last, so a 5-cell board gives a row that
    // on_board must reject.
    EXPECT_FALSE(on_board(b, 0, cell_row_at(b, d, d.board_bottom)));
    // Just left of the board the column must come out negative: -1 / 216 cut toward zero would
    // give column 0 and count as on the board.
    EXPECT_FALSE(on_board(b, cell_column_at(b, d, -1), 0));
  }
}

TEST(OwnerCodes, EverySumOfAWindowTellsItsMixOfOwners) {
  const int codes[] = {kOwnerPlayer, kOwnerComputer, kOwnerEmpty, kOwnerOffBoard};
  // A window is a run of 2 to 5 cells; sums are compared only between windows of one length, so
  // sums is built anew for each.
  for (int length = 2; length <= 5; ++length) {
    // Each mix as counts per code, keyed by its sum: no two mixes may share one.
    std::vector<std::vector<int>> mixes;
    std::vector<int> counts(4, 0);
    // Deals the remaining cells out to the codes from kind on; the last code takes whatever is
    // left, so each mix adds up to exactly length cells. Length 2 gives 10 mixes and length 5
    // gives 56. The lambda receives itself as self because it cannot call itself by name.
    auto fill = [&](auto&& self, int kind, int left) -> void {
      if (kind == 3) {
        counts[3] = left;
        mixes.push_back(counts);
        return;
      }
      for (int n = 0; n <= left; ++n) {
        counts[static_cast<std::size_t>(kind)] = n;
        self(self, kind + 1, left - n);
      }
    };
    fill(fill, 0, length);
    std::set<int> sums;
    for (const auto& m : mixes) {
      int sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[static_cast<std::size_t>(k)] * codes[k];
      // insert reports false when the sum is already there, which means two different mixes cannot
      // be told apart.
      EXPECT_TRUE(sums.insert(sum).second) << "length " << length << " sum " << sum;
    }
  }
  // Distinct sums alone would allow other code values; these two totals tie the codes to fixed
  // numbers, so changing a code can fail here even when the sums stay distinct.
  EXPECT_EQ(2 * kOwnerOffBoard + 3 * kOwnerEmpty, 120);
  EXPECT_EQ(kOwnerPlayer + kOwnerComputer + 3 * kOwnerEmpty, 60);
}

TEST(BoardGrids, EachMatchBuildsFreshGridsAtItsOwnSize) {
  Board b;
  reset_board(b, 15);
  // Leaves a tile on the large board, so that the smaller one is built after a grid that was not
  // empty.
  place_player_tile(b, 14, 14, 'q');
  reset_board(b, 5);
  EXPECT_EQ(b.cells_per_side, 5);
  EXPECT_DOUBLE_EQ(b.cell_size, 216);
  EXPECT_EQ(b.letters, Grid<char>(5, 5, '*'));
  EXPECT_EQ(b.owners, Grid<int>(5, 5, kOwnerEmpty));
}

TEST(ComputerScratchGrids, ResizeMakesZeroGridsAndClearKeepsTheirSize) {
  ComputerScratch g;
  g.resize(15);
  // Cell (3, 3) exists at size 15 and at size 5, so a resize that carried old values over would
  // show up in the comparison below.
  g.front_ratings(3, 3) = 7;
  g.resize(5);
  for (const Grid<double>* grid : {&g.front_ratings, &g.back_ratings, &g.front_points,
                                   &g.back_points, &g.front_threats, &g.back_threats,
                                   &g.weighted_player_threats, &g.threats_when_empty})
    EXPECT_EQ(*grid, Grid<double>(5, 5, 0.0));
  // both_ratings has twice the side of the other grids, 10 by 10 for a board of 5, which makes (9,
  // 9) its last cell.
  EXPECT_EQ(g.both_ratings, Grid<double>(10, 10, 0.0));
  EXPECT_EQ(g.trial_letters, Grid<char>(5, 5, '*'));

  g.both_ratings(9, 9) = 1.5;
  g.threats_when_empty(4, 0) = -2;
  g.back_ratings(1, 1) = 3;
  g.clear_grids();
  EXPECT_EQ(g.both_ratings, Grid<double>(10, 10, 0.0));
  EXPECT_EQ(g.threats_when_empty, Grid<double>(5, 5, 0.0));
  EXPECT_EQ(g.back_ratings, Grid<double>(5, 5, 0.0));
}

// The letters go in with the opposite case, 'c' for the player and 'T' for the computer, to show
// that placing converts them: upper case is the player's, lower case the computer's.
TEST(Placing, EachSideWritesItsCaseAndCode) {
  Board b;
  reset_board(b, 5);
  place_player_tile(b, 1, 2, 'c');
  EXPECT_EQ(b.letters(1, 2), 'C');
  EXPECT_EQ(b.owners(1, 2), kOwnerPlayer);

  place_computer_tile(b, 3, 0, 'T');
  EXPECT_EQ(b.letters(3, 0), 't');
  EXPECT_EQ(b.owners(3, 0), kOwnerComputer);
}

TEST(Placing, TheBoardIsFullOnlyWhenNoCellIsEmpty) {
  RulesState t;
  // 24 of the 25 cells are taken, by both sides, so the single tile placed below decides the
  // result.
  t.set_board({"ABCDE", "abcde", "FGHIJ", "fghij", "KLMN*"});
  EXPECT_FALSE(board_full(t.s.position.board));
  place_computer_tile(t.s.position.board, 4, 4, 'o');
  EXPECT_TRUE(board_full(t.s.position.board));
  reset_board(t.s.position.board, 5);
  EXPECT_FALSE(board_full(t.s.position.board));
}

TEST(Fixture, DrawsTheBoardWithOwnersFromTheLetterCase) {
  RulesState t;
  t.set_board({"C**", "*a*", "**T"});
  EXPECT_EQ(t.s.position.board.cells_per_side, 3);
  EXPECT_EQ(t.s.position.board.owners(0, 0), kOwnerPlayer);
  EXPECT_EQ(t.s.position.board.owners(1, 1), kOwnerComputer);
  EXPECT_EQ(t.s.position.board.owners(2, 1), kOwnerEmpty);
  EXPECT_EQ(t.s.position.board.letters(2, 2), 'T');
  // Reading the rows back must give the same drawing, so other tests can compare whole boards as
  // text.
  EXPECT_EQ(t.rows(), (std::vector<std::string>{"C**", "*a*", "**T"}));
}

}  // namespace
