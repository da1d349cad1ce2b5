// The computer's tile on the game screen: it arrives large on its cell,
// shrinks to the cell's size, lands with a puff of smoke, and an undo's
// clear-effects flag takes it away before it lands.
#include <gtest/gtest.h>

#include "app/drawn_tiles.h"
#include "app/dump.h"
#include "screen/clear_effects.h"
#include "opponent/ui/comp_tile.h"
#include "game/tile_play.h"
#include "startup/board_geometry.h"

using namespace tile_play;

namespace {

class CompTileTest : public ::testing::Test {
 protected:
  // Plays the player's tile on (4, 4) and steps to the frame of the computer's move.
  void play_until_reply() {
    f.new_match();
    ASSERT_TRUE(tap_cell_when_open(f, 4, 4));
    ASSERT_TRUE(wait_until(f, [&] { return f.state.position.board.letters.at(4, 4) != kEmptyCell; }, 40));
    f.frames(3);
    ASSERT_EQ(computer_tiles(f), 1);
  }
  ArrivingTile* arriving_tile() { return f.engine.first<ArrivingTile>(); }
  ArrivingLetter* arriving_letter() { return f.engine.first<ArrivingLetter>(); }
  GameFixture f;
};

TEST_F(CompTileTest, ArrivesLargeShrinksStepByStepAndLandsWithSmoke) {
  play_until_reply();
  const double cell = f.state.position.board.cell_size / 300;
  const double step = (1 - cell) / 15;
  EXPECT_DOUBLE_EQ(f.game.refs.comp_tile_shrink_step, step);
  ArrivingTile* tile = arriving_tile();
  ArrivingLetter* letter = arriving_letter();
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(static_cast<int>(letter->frame), f.state.ai.placed_face - 'a');
  // Frame 5 of the turn: the tile's first step; the letter follows from frame 7.
  f.frames(1);
  EXPECT_DOUBLE_EQ(tile->xscale, 1);
  f.frames(1);
  EXPECT_DOUBLE_EQ(tile->xscale, 1 - step);
  EXPECT_DOUBLE_EQ(letter->xscale, 1);
  f.frames(2);
  EXPECT_DOUBLE_EQ(tile->xscale, 1 - 3 * step);
  EXPECT_DOUBLE_EQ(letter->xscale, 1 - step);

  ASSERT_TRUE(wait_until(f, [&] { return f.engine.count_kind("landed computer tile") == 1; }, 30));
  const eng::Element* landed = nullptr;
  for (eng::Element* e : f.engine.elements())
    if (e->kind == "landed computer tile") landed = e;
  EXPECT_DOUBLE_EQ(landed->xscale, cell);
  EXPECT_EQ(f.engine.particle_count(f.game.refs.smoke), 15u);
  EXPECT_EQ(f.game.refs.undo_comp_tile[2], landed->id());  // recorded at the deal already made
  ASSERT_TRUE(wait_until(f, [&] { return f.engine.count_kind("landed computer letter") == 1; }, 5));
  const eng::Element* landed_letter = f.engine.first<CompLandedLetter>();
  const int c = cell_column_at(f.state.position.board, f.state.display, landed_letter->x);
  const int r = cell_row_at(f.state.position.board, f.state.display, landed_letter->y);
  EXPECT_EQ(static_cast<int>(landed_letter->frame), f.state.position.board.letters.at(c, r) - 'a');
  EXPECT_DOUBLE_EQ(landed_letter->xscale, cell);
}

// Its letter is already on the board: only an undo that takes its turn back
// may remove it (undo_test.cpp). The flag alone, raised by an undo that keeps
// the turn, leaves it landing, or the board would hold a letter with no tile.
TEST_F(CompTileTest, TheClearEffectsFlagAloneLetsItLand) {
  play_until_reply();
  f.frames(6);
  raise_clear_effects(f.game);
  f.frames(30);
  EXPECT_EQ(f.engine.count_kind("landed computer tile"), 1u);
  EXPECT_EQ(f.engine.count_kind("landed computer letter"), 1u);
  EXPECT_EQ(drawn_tiles_mismatch(dump_state(f.game)), "");
}

TEST_F(CompTileTest, AReplyMadeWhileTheFlagIsUpStillLands) {
  f.new_match();
  raise_clear_effects(f.game);
  ASSERT_TRUE(tap_cell_when_open(f, 4, 4));
  ASSERT_TRUE(wait_until(f, [&] { return f.engine.count_kind("landed computer letter") == 1; }, 40));
  EXPECT_EQ(f.state.screen.undo_pressed, 1);  // still within its second
  EXPECT_EQ(f.state.screen.computer_tile_removed, 0);
}

}  // namespace
