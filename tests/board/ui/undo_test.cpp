// Undo on the game screen: one turn back per restore, the same tile dealt
// again, the computer's reply taken back landed or landing, presses close
// together making one restore, the end of a match reopened, and the
// clear-effects flag that every passing effect obeys.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/undo_button.h"
#include "screen/clear_effects.h"
#include "game/turn_play.h"

using namespace turn_play;

namespace {

class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.state.settings.go_first = 1;
    f.new_match();
    ASSERT_TRUE(tile_ready(f));
  }
  int button_sounds() {
    const auto sounds = f.engine.take_sounds();
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [](const eng::StartedSound& s) {
      return s.name == "button";
    }));
  }
  GameFixture f;
};

TEST_F(UndoTest, AtTheFirstTurnOnlyClearsTheEffects) {
  const TurnStart before = TurnStart::now(f);
  f.engine.take_sounds();
  press_button(f, "Undo");
  EXPECT_EQ(f.state.screen.undo_pressed, 1);
  EXPECT_EQ(button_sounds(), 1);
  f.frames(10);
  expect_same(TurnStart::now(f), before);
  expect_screen_matches_board(f);
}

TEST_F(UndoTest, TakesBackTheTurnAfterTheReplyHasLanded) {
  ASSERT_TRUE(play_turn(f));
  const TurnStart start = TurnStart::now(f);
  ASSERT_TRUE(play_turn(f));
  ASSERT_TRUE(wait_until(f, [&] { return computer_tiles(f) == 2 && f.engine.count_kind("landed computer tile") == 2; }));
  // As if both moves had scored: the scores must come back from the turn's start.
  f.state.position.score += 9;
  f.state.position.comp_score += 3;
  f.state.position.deck.face_up = f.state.position.deck.back_face;  // the tile in hand turned over

  press_button(f, "Undo");
  f.frames(UndoRestoreTimer::kFrames + 2);
  expect_same(TurnStart::now(f), start);
  EXPECT_EQ(f.state.screen.shown_score, start.score);
  EXPECT_EQ(f.state.position.deck.face_up, start.front);  // front face up again
  EXPECT_EQ(f.state.screen.computer_thinking, 0);
  expect_screen_matches_board(f);
  // Play goes on from there.
  ASSERT_TRUE(play_turn(f));
  EXPECT_EQ(player_tiles(f), 2);
}

TEST_F(UndoTest, AReplyStillLandingVanishesAndIsNeverCelebrated) {
  ASSERT_TRUE(play_turn(f));
  const TurnStart start = TurnStart::now(f);
  const auto [c, r] = first_empty(f);
  ASSERT_TRUE(tap_cell_when_open(f, c, r));
  ASSERT_TRUE(wait_until(f, [&] { return f.engine.count_kind("arriving tile") == 1; }, 40));
  f.frames(2);
  press_button(f, "Undo");
  f.frames(60);
  expect_same(TurnStart::now(f), start);
  for (const char* kind : {"arriving tile", "arriving letter", "comp word trail", "comp score pop-up"})
    EXPECT_EQ(f.engine.count_kind(kind), 0u) << kind;
  EXPECT_EQ(f.state.screen.computer_tile_removed, 0);
  EXPECT_EQ(f.state.screen.computer_thinking, 0);
  expect_screen_matches_board(f);
}

// The word lists show the last move; once it is taken back they show nothing.
TEST_F(UndoTest, TheWordListsShowNothingOfATurnTakenBack) {
  ASSERT_TRUE(play_turn(f));
  ASSERT_TRUE(play_turn(f));
  // As if both moves had scored, which the word lists show.
  for (MoveRecord* r : {&f.state.player, &f.state.computer}) {
    r->record("ERG", 3, 100, 100, 300, 100);
    r->playscore = 3;
  }
  f.frames(1);
  ASSERT_TRUE(f.drawn("for 3 points!"));
  ASSERT_TRUE(f.drawn("ERG"));
  press_button(f, "Undo");
  f.frames(UndoRestoreTimer::kFrames + 2);
  EXPECT_FALSE(f.drawn("for 3 points!"));
  EXPECT_FALSE(f.drawn("ERG"));
  const nlohmann::json d = dump_state(f.game);
  for (const char* key : {"playscore", "scorewordcounter", "comp_play_score", "comp_scorewordcounter"})
    EXPECT_EQ(d["values"][key], 0) << key;
}

TEST_F(UndoTest, PressesApartGoBackATurnEachPressesTogetherOne) {
  std::vector<TurnStart> starts{TurnStart::now(f)};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(play_turn(f));
    starts.push_back(TurnStart::now(f));
  }
  // Two presses 30 frames apart: two turns back.
  press_button(f, "Undo");
  f.frames(28);
  press_button(f, "Undo");
  f.frames(10);
  expect_same(TurnStart::now(f), starts[1]);
  // Two presses 3 frames apart: one turn back.
  f.frames(60);
  press_button(f, "Undo");
  f.frames(1);
  press_button(f, "Undo");
  f.frames(10);
  expect_same(TurnStart::now(f), starts[0]);
  expect_screen_matches_board(f);
}

// A tile placed within the four frames before the restore belongs to the turn
// taken back: nothing of it may stay on the board or play on.
TEST_F(UndoTest, ATilePlacedJustBeforeTheRestoreGoesWithIt) {
  ASSERT_TRUE(play_turn(f));
  const TurnStart start = TurnStart::now(f);
  ASSERT_TRUE(play_turn(f));
  ASSERT_TRUE(wait_until(f, [&] { return can_tap(f); }));
  press_button(f, "Undo");  // two frames: the restore is two frames away
  drag_to(f, f.cell_x(first_empty(f).first), f.cell_y(first_empty(f).second));
  f.frames(60);
  expect_same(TurnStart::now(f), start);
  expect_screen_matches_board(f);
}

// The computer's reply to turn 1 is still landing when tile 2 is dragged down
// and taken back at once: the undo returns to the start of turn 2, whose board
// holds that reply, so the reply must land and be drawn.
TEST_F(UndoTest, AnEarlierReplyStillLandingIsKeptByTheUndo) {
  ASSERT_TRUE(wait_until(f, [&] { return can_tap(f); }));
  drag_to(f, f.cell_x(0), f.cell_y(0));
  ASSERT_TRUE(wait_until(f, [&] { return f.state.position.deck.turn_number == 2 && hand(f) != nullptr; }, 20));
  ASSERT_EQ(f.engine.count_kind("arriving tile"), 1u);
  const TurnStart start = TurnStart::now(f);
  drag_to(f, f.cell_x(1), f.cell_y(1));
  ASSERT_EQ(f.state.position.board.letters.at(1, 1), f.state.position.deck.front_face);
  f.frames(2);
  ASSERT_GE(f.engine.count_kind("arriving tile"), 1u);  // the first reply has not landed yet
  press_button(f, "Undo");
  ASSERT_TRUE(wait_until(f, [&] { return f.state.position.deck.turn_number == 2 && can_tap(f) &&
                                         f.engine.count_kind("arriving tile") == 0; }, 120));
  f.frames(30);
  expect_same(TurnStart::now(f), start);
  EXPECT_EQ(computer_tiles(f), 1);
  expect_screen_matches_board(f);
}

TEST_F(UndoTest, AfterTheEndReopensTheMatchWhichIsRecordedAgain) {
  GameFixture g;  // a small board ends quickly
  g.state.settings.go_first = 1;
  g.state.settings.tiles_per_side = 20;
  g.state.position.board.cells_per_side = 5;
  g.new_match();
  while (wait_until(g, [&] { return can_tap(g) || g.state.match.already_ended == 1; }) &&
         g.state.match.already_ended == 0) {
    g.tap(g.cell_x(first_empty(g).first), g.cell_y(first_empty(g).second));
    g.state.position.score = 500;  // a sure victory, kept by the next snapshots
  }
  g.frames(3 * 60);  // the victory picture shows after two seconds
  for (const char* kind : {"end message", "play again button", "victory spiral", "victory picture"})
    ASSERT_EQ(g.engine.count_kind(kind), 1u) << kind;
  EXPECT_EQ(g.state.records.high_scores[0], 500);
  const int tl_at_end = g.state.position.tiles_left;

  press_button(g, "Undo");
  g.frames(10);
  for (const char* kind : {"end message", "play again button", "victory spiral", "victory picture"})
    EXPECT_EQ(g.engine.count_kind(kind), 0u) << kind;
  EXPECT_FALSE(g.engine.particle_system_exists(g.game.refs.victory));
  EXPECT_EQ(g.state.match.already_ended, 0);
  EXPECT_EQ(g.state.position.tiles_left, tl_at_end + 1);
  expect_screen_matches_board(g);

  const auto [c, r] = first_empty(g);
  ASSERT_TRUE(tap_cell_when_open(g, c, r));
  ASSERT_TRUE(wait_until(g, [&] { return g.state.match.already_ended == 1; }, 120));
  EXPECT_EQ(g.state.records.high_scores[0], 500);
  EXPECT_EQ(g.state.records.high_scores[1], 500);  // the same victory, entered again
}

// Undo is the one raise of the flag that leaves the game screen up: an
// element on screen when it is pressed (the score hint's "Got it!", for one)
// sees the flag at its next step, and one made afterwards does not.
class FlagWatcher : public eng::Element {
 public:
  explicit FlagWatcher(Game& g) : g_(g), watch_(g) {}
  void step() override {
    if (watch_.raised(g_)) {
      saw_it = true;
      destroy();
    }
  }
  bool saw_it = false;

 private:
  Game& g_;
  ClearEffectsWatch watch_;
};

TEST_F(UndoTest, ElementsOnScreenSeeTheFlagAtTheirNextStep) {
  ASSERT_TRUE(play_turn(f));
  f.engine.create<FlagWatcher>(0, 0, f.game);
  press_button(f, "Undo");
  EXPECT_EQ(f.engine.first<FlagWatcher>(), nullptr);  // gone at its first step after the press
  FlagWatcher& after = f.engine.create<FlagWatcher>(0, 0, f.game);
  f.frames(10);
  EXPECT_EQ(f.state.screen.undo_pressed, 1);
  EXPECT_TRUE(after.alive());
  EXPECT_FALSE(after.saw_it);
}

}  // namespace
