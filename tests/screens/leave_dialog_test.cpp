// The game screen's ways out and its rules: the leave dialog's "No" and "Yes",
// the back key, and the rules panel over the board.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "screens/leave_dialog.h"
#include "screens/menu_controls.h"
#include "screen/overlay.h"
#include "screens/rules_panel.h"
#include "game/top_bar.h"
#include "store/store.h"
#include "screen/notice.h"
#include "game/tile_play.h"

using namespace tile_play;

namespace {

class LeaveDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.state.settings.chosen_level = 3;
    f.state.settings.chosen_strategy_weight = 4;
    f.state.settings.tiles_per_side = 25;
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
    std::ifstream in(f.state.store.path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string board() const {
    const auto& cells = f.state.position.board.letters.cells();
    return std::string(cells.begin(), cells.end());
  }
  GameFixture f;
};

TEST_F(LeaveDialogTest, NoGoesBackToTheMatchUnchanged) {
  play_a_turn();
  const std::string before = board();
  const char letter = f.state.position.deck.face_up;
  const double score = f.state.position.score, comp_score = f.state.position.comp_score;
  top_bar("Menu");
  ASSERT_EQ(f.engine.count_kind("leave dialog"), 1u);
  EXPECT_EQ(f.state.screen.panel_up, 1);
  EXPECT_TRUE(f.drawn(LeaveDialog::kText));
  // A tap that misses the buttons places nothing behind the dialog.
  f.tap(f.engine.first<LeaveDialog>()->x, f.engine.first<LeaveDialog>()->y - 100);
  tap_kind("no");
  for (const char* kind : {"leave dialog", "yes", "no"}) EXPECT_EQ(f.engine.count_kind(kind), 0u) << kind;
  EXPECT_EQ(f.state.screen.panel_up, 0);
  EXPECT_EQ(f.engine.screen(), "game");
  EXPECT_EQ(board(), before);
  EXPECT_EQ(f.state.position.deck.face_up, letter);
  EXPECT_EQ(f.state.position.score, score);
  EXPECT_EQ(f.state.position.comp_score, comp_score);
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
  EXPECT_EQ(f.state.screen.panel_up, 1);  // the dialog still holds the lock
  tap_kind("yes");
  EXPECT_EQ(f.engine.screen(), "menu");
  EXPECT_EQ(f.state.position.tiles_left, 25);
  EXPECT_EQ(f.state.match.difficulty, 3);
  EXPECT_EQ(f.state.match.defense, 4);
  EXPECT_EQ(f.state.screen.panel_up, 0);
  const std::string store_after = file_text();
  EXPECT_EQ(store_after, store_before);
  // The menu works, and the next match starts from the chosen settings.
  tap_menu_button("New Game");
  ASSERT_EQ(f.engine.screen(), "game");
  EXPECT_EQ(f.state.match.difficulty, 3);
  EXPECT_EQ(f.state.position.tiles_left, 25);
  EXPECT_EQ(board().find_first_not_of('*'), std::string::npos);
}

// The back key closes what is on top, one thing per press; with nothing on
// top it asks before leaving the match, and on the menu it ends the program.
TEST_F(LeaveDialogTest, TheBackKeyClosesWhatIsOnTopAndAsksBeforeLeaving) {
  const auto back = [this] {
    f.push(eng::InputKind::BackKey);
    f.frames(1);
    EXPECT_FALSE(f.engine.quit_requested());
  };
  play_a_turn();
  const std::string before = board();
  back();
  EXPECT_EQ(f.engine.count_kind("leave dialog"), 1u);
  top_bar("Rules");  // the rules over the dialog
  back();
  EXPECT_EQ(f.engine.count_kind("rules panel"), 0u);
  EXPECT_EQ(f.engine.count_kind("leave dialog"), 1u);
  EXPECT_EQ(f.state.screen.panel_up, 1);
  back();  // over the dialog it is "No"
  for (const char* kind : {"leave dialog", "yes", "no"}) EXPECT_EQ(f.engine.count_kind(kind), 0u) << kind;
  EXPECT_EQ(f.state.screen.panel_up, 0);
  EXPECT_EQ(f.engine.screen(), "game");
  EXPECT_EQ(board(), before);
  top_bar("Save");
  ASSERT_EQ(f.engine.count_kind("save successful notice"), 1u);
  back();
  EXPECT_EQ(f.engine.count_kind("save successful notice"), 0u);
  EXPECT_EQ(f.state.screen.panel_up, 0);
  EXPECT_EQ(f.engine.count_kind("leave dialog"), 0u);
  EXPECT_TRUE(can_tap(f));

  f.back_to_menu();
  ASSERT_EQ(f.engine.screen(), "menu");
  for (const char* opener : {"Rules", "High Scores", "Achievements"}) {
    tap_menu_button(opener);
    ASSERT_EQ(f.state.screen.panel_up, 1) << opener;
    back();
    EXPECT_EQ(f.state.screen.panel_up, 0) << opener;
    EXPECT_TRUE(f.engine.all<Overlay>().empty()) << opener;
  }
  std::filesystem::remove(f.state.store.path);
  tap_menu_button("Load Game");
  ASSERT_EQ(f.engine.count_kind("no saved game notice"), 1u);
  back();
  EXPECT_EQ(f.engine.count_kind("no saved game notice"), 0u);
  EXPECT_FALSE(f.game.ended_by_back_key);
  f.push(eng::InputKind::BackKey);
  f.frames(1);
  EXPECT_TRUE(f.engine.quit_requested());
  EXPECT_TRUE(f.game.ended_by_back_key);
}

TEST_F(LeaveDialogTest, WhileTheRulesAreUpATapOnTheBoardPlacesNothing) {
  top_bar("Rules");
  RulesPanel* panel = f.engine.first<RulesPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(f.drawn(RulesPanel::text()));
  const auto [c, r] = first_empty(f);
  (void)r;
  // A cell under the panel, in the middle of the board.
  const int row = f.state.position.board.cells_per_side / 2;
  ASSERT_TRUE(panel->contains_point(f.cell_x(c), f.cell_y(row)));
  f.tap(f.cell_x(c), f.cell_y(row));
  EXPECT_EQ(f.state.screen.flying, 0);
  EXPECT_EQ(player_tiles(f), 0);
  EXPECT_EQ(f.engine.count_kind("rules panel"), 0u);  // the tap closed it
  EXPECT_EQ(f.state.screen.panel_up, 0);
  ASSERT_TRUE(tap_cell_when_open(f, c, row));
  f.frames(30);
  EXPECT_EQ(player_tiles(f), 1);
}

// The top bar's buttons act on a touch pressed and released on them: the tile
// in hand dragged there and let go goes home and nothing else happens.
TEST_F(LeaveDialogTest, ATileLetGoOverTheTopBarOnlyGoesHome) {
  play_a_turn();
  const std::string before = board();
  const int turn_number = f.state.position.deck.turn_number, tl = f.state.position.tiles_left;
  std::filesystem::remove(f.state.store.path);
  for (const char* label : {"Undo", "Save", "Menu", "Rules"}) {
    SCOPED_TRACE(label);
    const TopBarButton* b = top_bar_button(f.game, label);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(wait_until(f, [&] { return can_tap(f); }));
    drag_to(f, b->x, b->y);
    f.frames(30);
    EXPECT_EQ(board(), before);
    EXPECT_EQ(f.state.position.deck.turn_number, turn_number);
    EXPECT_EQ(f.state.position.tiles_left, tl);
    EXPECT_EQ(f.state.screen.undo_pressed, 0);
    EXPECT_EQ(f.state.screen.panel_up, 0);
    EXPECT_TRUE(f.engine.all<Overlay>().empty());
    EXPECT_EQ(f.engine.first<Notice>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(f.state.store.path));
    ASSERT_NE(hand(f), nullptr);
    EXPECT_DOUBLE_EQ(hand(f)->x, home_x(f));
  }
}

// One rule for every overlay: a touch acts on the topmost one under it only.
TEST_F(LeaveDialogTest, ATapOnTheRulesOverSaveSuccessfulClosesTheRulesAlone) {
  top_bar("Save");
  ASSERT_EQ(f.engine.count_kind("save successful notice"), 1u);
  top_bar("Rules");
  const RulesPanel* rules = f.engine.first<RulesPanel>();
  const Notice* notice = f.engine.first<Notice>();
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(rules->contains_point(notice->x, notice->y));
  f.tap(notice->x, notice->y);
  EXPECT_EQ(f.engine.count_kind("rules panel"), 0u);
  EXPECT_EQ(f.engine.count_kind("save successful notice"), 1u);
  EXPECT_EQ(f.state.screen.panel_up, 1);  // the notice still holds the board
}

// At the end of a won match the victory picture shows; the leave dialog opened
// then stands in front of it, and its first "Yes" leaves.
TEST(LeaveDialogAtTheEnd, StandsInFrontOfTheVictoryAndItsFirstYesLeaves) {
  GameFixture g;
  g.state.settings.go_first = 1;
  g.state.position.board.cells_per_side = 5;
  g.new_match();
  while (wait_until(g, [&] { return can_tap(g) || g.state.match.already_ended == 1; }) &&
         g.state.match.already_ended == 0) {
    g.tap(g.cell_x(first_empty(g).first), g.cell_y(first_empty(g).second));
    g.state.position.score = 500;  // a sure victory
  }
  g.frames(3 * 60);  // the victory picture shows after two seconds
  ASSERT_EQ(g.engine.count_kind("victory picture"), 1u);
  const TopBarButton* menu = top_bar_button(g.game, "Menu");
  g.tap(menu->x, menu->y);
  const LeaveDialog* dialog = g.engine.first<LeaveDialog>();
  ASSERT_NE(dialog, nullptr);
  for (const eng::Element* e : g.engine.elements())
    if (e->kind == "victory picture" || e->kind == "victory spiral" || e->kind == "medal") {
      EXPECT_GT(e->depth, dialog->depth) << e->kind;
    }
  for (const eng::Element* e : g.engine.elements())
    if (e->kind == "yes") {
      g.tap(e->x, e->y);
      break;
    }
  EXPECT_EQ(g.engine.screen(), "menu");
}

}  // namespace
