// The first-play hints on a fresh store: the flip hint, the play hint and the
// score hint with "Got it!", what each blocks, the stored flag, and the end of
// the score hint when the clear-effects flag rises.
#include <gtest/gtest.h>

#include <fstream>

#include "screen/clear_effects.h"
#include "screens/first_play_hints.h"
#include "screens/leave_dialog.h"
#include "screens/menu_controls.h"
#include "store/store.h"
#include "game/tile_play.h"
#include "game/turn_play.h"

using namespace tile_play;

namespace {

FixtureOptions fresh_install() {
  FixtureOptions o;
  o.tips_seen = false;
  return o;
}

class FirstPlayHintsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.new_match();
    f.frames(1);
  }
  std::size_t count(const char* kind) { return f.engine.count_kind(kind); }
  int stored_tips() {
    StoreAccess other;
    other.path = f.state.store.path;
    return read_tips_flag(other);
  }
  void flip() {
    f.tap(home_x(f) - 60, home_y(f));
    f.frames(20);
  }
  // A tap on an empty cell (the tile would fly) and a drag onto one: both refused?
  bool placing_refused() {
    const auto [c, r] = first_empty(f);
    f.tap(f.cell_x(c), f.cell_y(r));
    drag_to(f, f.cell_x(c), f.cell_y(r));
    f.frames(5);
    return f.state.screen.flying == 0 && f.state.position.board.letters.at(c, r) == '*' && hand(f) != nullptr;
  }
  // Flips, plays one turn and waits for the score hint.
  void reach_score_hint() {
    flip();
    const auto [c, r] = first_empty(f);
    ASSERT_TRUE(tap_cell_when_open(f, c, r));
    ASSERT_TRUE(wait_until(f, [&] { return count("score hint") == 1; }));
  }
  void expect_score_hint_gone_and_play_goes_on() {
    EXPECT_EQ(count("score hint"), 0u);
    EXPECT_EQ(count("got it button"), 0u);
    EXPECT_EQ(f.state.screen.hint_up, 0);
    const auto [c, r] = first_empty(f);
    ASSERT_TRUE(tap_cell_when_open(f, c, r));
    f.frames(30);
    EXPECT_EQ(player_tiles(f), 2);
  }
  GameFixture f{fresh_install()};
};

TEST_F(FirstPlayHintsTest, TheFlipHintBlocksPlacingUntilTheFirstFlipWhichIsStored) {
  EXPECT_EQ(count("flip hint"), 1u);
  EXPECT_EQ(f.state.match.hints_seen, 0);
  EXPECT_EQ(f.state.screen.hint_up, 1);
  EXPECT_TRUE(f.drawn(FlipHint::kCaption));
  EXPECT_TRUE(placing_refused());
  EXPECT_EQ(stored_tips(), 0);
  flip();
  EXPECT_EQ(stored_tips(), 1);
  EXPECT_EQ(count("flip hint"), 0u);
  EXPECT_EQ(count("play hint"), 1u);
  EXPECT_EQ(f.state.screen.hint_up, 0);
  EXPECT_TRUE(f.drawn(PlayHint::kCaption));
}

TEST_F(FirstPlayHintsTest, TheScoreHintBlocksPlacingButNotFlippingUntilGotIt) {
  reach_score_hint();
  EXPECT_EQ(count("play hint"), 0u);
  EXPECT_EQ(count("got it button"), 1u);
  EXPECT_EQ(f.state.screen.hint_up, 1);
  for (const char* text : {ScoreHint::kCaption, ScoreHint::kNote, GotItButton::kLabel}) EXPECT_TRUE(f.drawn(text)) << text;
  EXPECT_TRUE(placing_refused());
  const char before = f.state.position.deck.face_up;
  flip();
  EXPECT_NE(f.state.position.deck.face_up, before);
  eng::Element* got_it = f.engine.first<GotItButton>();
  f.tap(got_it->x, got_it->y);
  expect_score_hint_gone_and_play_goes_on();
}

TEST_F(FirstPlayHintsTest, TheClearEffectsFlagTakesGotItAndTheHintAwaySoPlayGoesOn) {
  reach_score_hint();
  raise_clear_effects(f.game);
  f.frames(1);
  expect_score_hint_gone_and_play_goes_on();
}

// Undo raises the flag: the turn goes back, and with it "Got it!" and the
// score hint, so the player places the tile of that turn again.
TEST_F(FirstPlayHintsTest, UndoTakesGotItAndTheHintAwaySoPlayGoesOn) {
  reach_score_hint();
  turn_play::press_button(f, "Undo");
  f.frames(10);
  EXPECT_EQ(count("score hint"), 0u);
  EXPECT_EQ(count("got it button"), 0u);
  EXPECT_EQ(f.state.screen.hint_up, 0);
  EXPECT_EQ(player_tiles(f), 0);
  const auto [c, r] = first_empty(f);
  ASSERT_TRUE(tap_cell_when_open(f, c, r));
  f.frames(30);
  EXPECT_EQ(player_tiles(f), 1);
}

TEST_F(FirstPlayHintsTest, AResumedMatchShowsTheFlipHintWhileTheHintsAreUnseen) {
  std::ofstream(f.state.store.path, std::ios::trunc) << turn_play::empty_board_slot(8, 20);
  leave_match(f.game);
  f.frames(2);
  ASSERT_EQ(f.engine.screen(), kMenuScreen);
  const MenuButton* load = nullptr;
  for (MenuButton* b : f.engine.all<MenuButton>())
    if (b->label() == "Load Game") load = b;
  ASSERT_NE(load, nullptr);
  f.tap(load->x, load->y);  // the tap changes the screen: the buttons go
  f.frames(2);
  ASSERT_EQ(f.engine.screen(), kGameScreen);
  EXPECT_EQ(f.state.match.reloaded, 1);
  EXPECT_EQ(count("flip hint"), 1u);
  EXPECT_EQ(f.state.screen.hint_up, 1);
  EXPECT_TRUE(placing_refused());
}

TEST_F(FirstPlayHintsTest, LaterMatchesShowNoHintEvenAfterLeavingMidHint) {
  reach_score_hint();
  leave_match(f.game);
  f.frames(1);
  ASSERT_EQ(f.engine.screen(), "menu");
  f.new_match();
  for (const char* kind : {"flip hint", "play hint", "score hint", "got it button"})
    EXPECT_EQ(count(kind), 0u) << kind;
  EXPECT_EQ(f.state.screen.hint_up, 0);
  EXPECT_TRUE(can_tap(f));
}

TEST(FirstPlayHintsComputerFirst, TheFlipHintWaitsForTheComputersOpeningMove) {
  GameFixture f(fresh_install());
  f.state.settings.go_first = 0;
  f.new_match();
  EXPECT_EQ(f.engine.count_kind("flip hint"), 1u);
  ASSERT_TRUE(wait_until(f, [&] { return hand(f) != nullptr && f.state.screen.computer_thinking == 0; }));
  EXPECT_FALSE(can_tap(f));
  f.tap(home_x(f) - 60, home_y(f));
  f.frames(20);
  EXPECT_EQ(f.engine.count_kind("play hint"), 1u);
  EXPECT_TRUE(can_tap(f));
}

}  // namespace
