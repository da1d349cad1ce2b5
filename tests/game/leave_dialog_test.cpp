// The game screen's ways out and its rules: the leave dialog's "No" and "Yes",
// the back key, and the rules panel over the board.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "screens/leave_dialog.h"
#include "screens/menu_controls.h"
#include "screens/rules_panel.h"
#include "startup/ui/top_bar.h"
#include "store/store.h"
#include "tile_play.h"

using namespace tile_play;

namespace {

class LeaveDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.state.settings.difficulty_set = 3;
    f.state.settings.set_defense = 4;
    f.state.settings.tl_set = 25;
    f.new_match();
    ASSERT_NE(hand(f), nullptr);
  }
  void top_bar(const char* label) {
    TopBarButton* b = top_bar_button(f.game, label);
    ASSERT_NE(b, nullptr);
    f.tap(b->x, b->y);
  }
  void tap_menu_button(const std::string& label) {
    for (MenuButton* b : f.engine.all<MenuButton>())
      if (b->label() == label) return f.tap(b->x, b->y);
    FAIL() << "no button " << label;
  }
  void tap_kind(const char* kind) {
    for (eng::Element* e : f.engine.elements())
      if (e->kind == kind) return f.tap(e->x, e->y);
    FAIL() << "no " << kind;
  }
  // Plays one tile and waits for the computer's reply and the next deal.
  void play_a_turn() {
    const auto [c, r] = first_empty(f);
    ASSERT_TRUE(tap_cell_when_open(f, c, r));
    ASSERT_TRUE(wait_until(f, [&] { return can_tap(f); }));
  }
  std::string file_text() const {
    std::ifstream in(f.state.store_path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string board() const {
    const auto& cells = f.state.board.board.cells();
    return std::string(cells.begin(), cells.end());
  }
  GameFixture f;
};

TEST_F(LeaveDialogTest, NoGoesBackToTheMatchUnchanged) {
  play_a_turn();
  const std::string before = board();
  const char letter = f.state.deck.currentletter;
  const double score = f.state.match.score, comp_score = f.state.match.comp_score;
  top_bar("Menu");
  ASSERT_EQ(f.engine.count_kind("leave dialog"), 1u);
  EXPECT_EQ(f.state.match.rulesup, 1);
  EXPECT_TRUE(f.drawn(LeaveDialog::kText));
  // A tap that misses the buttons places nothing behind the dialog.
  f.tap(f.engine.first<LeaveDialog>()->x, f.engine.first<LeaveDialog>()->y - 100);
  tap_kind("no");
  for (const char* kind : {"leave dialog", "yes", "no"}) EXPECT_EQ(f.engine.count_kind(kind), 0u) << kind;
  EXPECT_EQ(f.state.match.rulesup, 0);
  EXPECT_EQ(f.engine.screen(), "game");
  EXPECT_EQ(board(), before);
  EXPECT_EQ(f.state.deck.currentletter, letter);
  EXPECT_EQ(f.state.match.score, score);
  EXPECT_EQ(f.state.match.comp_score, comp_score);
  EXPECT_TRUE(can_tap(f));
}

TEST_F(LeaveDialogTest, YesDuringTheComputersMoveLeavesForTheMenuAndRecordsNothing) {
  f.state.match.difficulty = 9;  // as the computer's alternation may leave it
  const std::string store_before = file_text();
  const auto [c, r] = first_empty(f);
  ASSERT_TRUE(tap_cell_when_open(f, c, r));
  ASSERT_TRUE(wait_until(f, [&] { return f.engine.count_kind("arriving tile") == 1; }));
  top_bar("Menu");
  top_bar("Rules");  // the rules over the dialog: a release on them does not reach "Yes" behind
  ASSERT_EQ(f.engine.count_kind("rules panel"), 1u);
  f.tap(f.engine.first<RulesPanel>()->x, f.engine.first<LeaveDialog>()->y + 100);
  EXPECT_EQ(f.engine.count_kind("rules panel"), 0u);
  EXPECT_EQ(f.engine.screen(), "game");
  EXPECT_EQ(f.state.match.rulesup, 1);  // the dialog still holds the lock
  tap_kind("yes");
  EXPECT_EQ(f.engine.screen(), "menu");
  EXPECT_EQ(f.state.match.tl, 25);
  EXPECT_EQ(f.state.match.difficulty, 3);
  EXPECT_EQ(f.state.match.defense, 4);
  EXPECT_EQ(f.state.match.rulesup, 0);
  const std::string store_after = file_text();
  EXPECT_EQ(store_after, store_before);
  // The menu works, and the next match starts from the chosen settings.
  tap_menu_button("New Game");
  ASSERT_EQ(f.engine.screen(), "game");
  EXPECT_EQ(f.state.match.difficulty, 3);
  EXPECT_EQ(f.state.match.tl, 25);
  EXPECT_EQ(board().find_first_not_of('*'), std::string::npos);
}

TEST_F(LeaveDialogTest, TheBackKeyLeavesAtOnceAndTheMenuStillWorks) {
  for (const char* overlay : {"Menu", "Rules"}) {
    top_bar(overlay);
    ASSERT_EQ(f.state.match.rulesup, 1) << overlay;
    f.push(eng::InputKind::BackKey);
    f.frames(1);
    ASSERT_EQ(f.engine.screen(), "menu") << overlay;
    EXPECT_EQ(f.state.match.rulesup, 0);
    tap_menu_button("Rules");
    EXPECT_EQ(f.engine.count_kind("rules panel"), 1u) << overlay;
    f.push(eng::InputKind::BackKey);
    f.frames(1);
    EXPECT_TRUE(f.engine.quit_requested());
    f.engine_owner->goto_screen("game");
    f.frames(1);
  }
}

TEST_F(LeaveDialogTest, WhileTheRulesAreUpATapOnTheBoardPlacesNothing) {
  top_bar("Rules");
  RulesPanel* panel = f.engine.first<RulesPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(f.drawn(RulesPanel::text()));
  const auto [c, r] = first_empty(f);
  (void)r;
  // A cell under the panel, in the middle of the board.
  const int row = f.state.board.ns / 2;
  ASSERT_TRUE(panel->contains_point(f.cell_x(c), f.cell_y(row)));
  f.tap(f.cell_x(c), f.cell_y(row));
  EXPECT_EQ(f.state.match.flying, 0);
  EXPECT_EQ(player_tiles(f), 0);
  EXPECT_EQ(f.engine.count_kind("rules panel"), 0u);  // the tap closed it
  EXPECT_EQ(f.state.match.rulesup, 0);
  ASSERT_TRUE(tap_cell_when_open(f, c, row));
  f.frames(30);
  EXPECT_EQ(player_tiles(f), 1);
}

}  // namespace
