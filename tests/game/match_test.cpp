// Matches on the game screen: the set-up, the start of play for either side,
// and whole matches played by taps to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "lexicon/lexicon.h"
#include "screen/decorations.h"
#include "game/top_bar.h"
#include "tile_play.h"

using namespace tile_play;

namespace {

// Plays the player's tiles by taps on the first empty cell until the match
// ends or no tile comes; returns the player's tiles placed.
int play_to_the_end(GameFixture& f) {
  int placed = 0;
  while (wait_until(f, [&] { return can_tap(f) || f.state.match.already_ended == 1; }, 600) &&
         f.state.match.already_ended == 0) {
    const auto [c, r] = first_empty(f);
    f.tap(f.cell_x(c), f.cell_y(r));
    ++placed;
    if (placed > 40) break;
  }
  f.frames(60);  // the last reply lands and is celebrated
  return placed;
}

TEST(MatchTest, WholeMatchByTapsToTheEnd) {
  // Twenty tiles each on 9 x 9; on 5 x 5 the board fills first, with tiles left.
  const struct {
    int go_first, ns, player, computer;
  } cases[] = {{1, 9, 20, 20}, {0, 9, 20, 20}, {1, 5, 13, 12}, {0, 5, 12, 13}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << (k.go_first ? "player" : "computer") << " first on " << k.ns);
    GameFixture f;
    f.state.settings.go_first = k.go_first;
    f.state.settings.tiles_per_side = 20;
    f.state.position.board.cells_per_side = k.ns;
    f.new_match();
    EXPECT_EQ(play_to_the_end(f), k.player);
    EXPECT_EQ(player_tiles(f), k.player);
    EXPECT_EQ(computer_tiles(f), k.computer);
    EXPECT_EQ(f.state.position.tiles_left, 20 - k.player);
    EXPECT_EQ(f.state.match.already_ended, 1);
    EXPECT_EQ(hand(f), nullptr);
    // Taps after the end place nothing.
    const auto [c, r] = first_empty(f);
    if (c >= 0) {
      f.tap(f.cell_x(c), f.cell_y(r));
      f.frames(30);
      EXPECT_EQ(f.state.position.board.letters.at(c, r), kEmptyCell);
    }
    EXPECT_EQ(player_tiles(f), k.player);
  }
}

// The menu leaves the lexicon's tables to be made; a match started at once and
// one started after the drawing-ahead thread has begun both have all of them.
TEST(MatchTest, AMatchHasTheWholeLexiconHoweverLongTheMenuShowed) {
  for (const int menu_frames : {0, 40}) {
    SCOPED_TRACE(menu_frames);
    GameFixture f;
    f.frames(menu_frames);
    f.new_match();
    Lexicon loaded;
    ASSERT_TRUE(load_lexicon(f.folder, loaded).ok);
    EXPECT_GT(loaded.words[3].size(), 0u);
    EXPECT_EQ(f.state.lexicon.words[3].size(), loaded.words[3].size());
    EXPECT_EQ(f.state.lexicon.threats[3].size(), loaded.threats[3].size());
    EXPECT_EQ(f.state.lexicon.common_words[3].size(), loaded.common_words[3].size());
  }
}

TEST(MatchTest, ComputerFirstDealsThePlayersTileOnlyWhenItsTileHasLanded) {
  GameFixture f;
  f.state.settings.go_first = 0;
  f.new_match();
  EXPECT_EQ(f.state.match.computer_opens, 1);
  EXPECT_EQ(computer_tiles(f), 1);
  EXPECT_EQ(hand(f), nullptr);
  EXPECT_EQ(f.state.position.deck.turn_number, 0);
  // The computer's opening tile comes from position 0 of its deck.
  const int opening = f.state.position.deck.computer_deck[0];
  const std::set<char> faces{f.state.position.deck.tile_faces[opening], f.state.position.deck.tile_faces[opening + 1]};
  EXPECT_EQ(faces.count(f.state.ai.placed_face), 1u);

  // A tap while the opening tile arrives is ignored: there is no tile in hand.
  f.tap(f.cell_x(0), f.cell_y(8));
  EXPECT_EQ(player_tiles(f), 0);
  EXPECT_EQ(f.engine.count_kind("flying tile"), 0u);

  ASSERT_TRUE(wait_until(f, [&] { return f.engine.count_kind("landed computer tile") == 1; }, 40));
  ASSERT_NE(hand(f), nullptr);  // dealt in the frame of the landing
  EXPECT_EQ(f.state.match.computer_opens, 0);
  EXPECT_EQ(f.state.position.deck.turn_number, 1);
  EXPECT_EQ(f.state.position.deck.current_tile, f.state.position.deck.player_deck[1]);
  EXPECT_EQ(f.state.screen.computer_thinking, 0);  // no celebration after the opening move
}

TEST(MatchTest, SetUpStartsAFreshMatchFromTheSettings) {
  GameFixture f;
  Settings& set = f.state.settings;
  set.chosen_level = 3;
  set.chosen_strategy_weight = 2;
  set.tiles_per_side = 25;
  set.go_first = 1;
  // Left over from an earlier match: locks, flags and counters.
  MatchRules& m = f.state.match;
  ScreenState& screen = f.state.screen;
  screen.hint_up = screen.panel_up = screen.computer_thinking = screen.flying = screen.undo_pressed = 1;
  screen.flip_count = 7;
  screen.flip_reminder_shown = 1;
  m.already_ended = 1;
  f.state.position.score = screen.shown_score = f.state.position.comp_score = 40;
  f.state.player.playscore = 9;
  f.state.position.board.cells_per_side = 7;
  f.new_match();

  EXPECT_EQ(f.engine.screen(), kGameScreen);
  EXPECT_EQ(m.difficulty, 3);
  EXPECT_DOUBLE_EQ(m.defense, 2);
  EXPECT_EQ(f.state.position.tiles_left, 25);
  for (int v : {screen.hint_up, screen.panel_up, screen.computer_thinking, screen.flying, screen.undo_pressed, screen.flip_count, screen.flip_reminder_shown,
                m.already_ended})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(f.state.position.score + screen.shown_score + f.state.position.comp_score + f.state.player.playscore, 0);
  EXPECT_EQ(screen.match_played, 1);
  EXPECT_DOUBLE_EQ(f.state.position.board.cell_size, 1080.0 / 7);
  EXPECT_EQ(f.state.position.board.letters.columns(), 7);
  EXPECT_EQ(f.engine.count_kind("cell"), 49u);
  EXPECT_EQ(f.state.snapshots.letters.size(), 226u);
  EXPECT_EQ(f.engine.count_kind("flip supervisor"), 1u);
  EXPECT_EQ(f.engine.count_kind("cloud"), 2u);
  // The player's first tile, from position 1 of the deck, free to drag and tap.
  EXPECT_EQ(f.state.position.deck.turn_number, 1);
  EXPECT_NE(hand(f), nullptr);
  EXPECT_TRUE(can_tap(f));
  f.frames(1);
  for (const char* label : {"Menu", "Rules", "Undo", "Save"}) {
    EXPECT_TRUE(f.drawn(label)) << label;
    EXPECT_NE(top_bar_button(f.game, label), nullptr) << label;
  }
  EXPECT_TRUE(f.drawn(kGreetingText));
}

TEST(MatchTest, EverySetUpDealsAnew) {
  GameFixture f;
  std::set<std::array<int, 50>> decks;
  for (int i = 0; i < 3; ++i) {
    f.new_match();
    decks.insert(f.state.position.deck.player_deck);
    EXPECT_NE(f.state.position.deck.player_deck, f.state.position.deck.computer_deck);
  }
  EXPECT_EQ(decks.size(), 3u);
}

TEST(MatchTest, GreetingStaysUntilTheSecondTile) {
  GameFixture f;
  f.new_match();
  const auto [c, r] = first_empty(f);
  ASSERT_TRUE(tap_cell_when_open(f, c, r));
  ASSERT_TRUE(wait_until(f, [&] { return f.state.position.deck.turn_number == 2; }, 40));
  f.frames(1);
  EXPECT_FALSE(f.drawn(kGreetingText));
  EXPECT_EQ(f.engine.count_kind("greeting"), 0u);
}

TEST(MatchTest, CloudsDriftBetweenTheirHeightsAndKeepTheirWayAcrossMatches) {
  GameFixture f;
  f.new_match();
  std::vector<eng::Element*> clouds;
  for (eng::Element* e : f.engine.elements())
    if (e->kind == "cloud") clouds.push_back(e);
  ASSERT_EQ(clouds.size(), 2u);
  const double h = f.state.display.h;
  ScreenState& m = f.state.screen;
  f.frames(10);
  EXPECT_NEAR(clouds[0]->y, 0.2 * h + 1.0, 1e-9);   // down by first_cloud_speed
  EXPECT_NEAR(clouds[1]->y, 0.69 * h - 1.0, 1e-9);  // up by second_cloud_speed
  // Past 0.7 h a cloud turns upward, above 0.2 h downward.
  m.second_cloud_speed = 0.1;
  clouds[1]->y = 0.7 * h;
  clouds[0]->y = 0.2 * h - 0.05;
  m.first_cloud_speed = -0.1;
  f.frames(1);
  EXPECT_DOUBLE_EQ(m.second_cloud_speed, -0.1);
  EXPECT_DOUBLE_EQ(m.first_cloud_speed, 0.1);
  // A new match keeps the drift where it was.
  m.first_cloud_speed = -0.1;
  clouds[0]->y = 0.5 * h;
  f.new_match();
  EXPECT_DOUBLE_EQ(m.first_cloud_speed, -0.1);
  EXPECT_DOUBLE_EQ(m.second_cloud_speed, -0.1);
}

// A picture of a match a few turns in, the computer's reply still landing,
// kept in the test output for people to look at.
TEST(MatchTest, ScreenshotOfAMatchInProgress) {
  GameFixture f;
  f.new_match();
  const int cells[][2] = {{4, 4}, {3, 5}, {5, 3}, {2, 6}, {6, 2}};
  for (const auto& cell : cells) {
    if (f.state.position.board.letters.at(cell[0], cell[1]) != kEmptyCell) continue;
    ASSERT_TRUE(tap_cell_when_open(f, cell[0], cell[1]));
  }
  ASSERT_TRUE(wait_until(f, [&] { return f.engine.count_kind("arriving tile") == 1; }, 40));
  f.frames(6);
  f.tap(home_x(f) - 60, home_y(f));
  f.frames(6);  // the tile in hand halfway through its turn
  std::error_code ec;
  std::filesystem::create_directories(FLIPWORD_BINARY_DIR "/test-output", ec);
  const std::string png = FLIPWORD_BINARY_DIR "/test-output/match_in_progress.png";
  ASSERT_TRUE(f.engine.screenshot(png));
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
}

// The back key never throws a match away unasked: it opens the leave dialog.
TEST(MatchTest, BackKeyAsksBeforeLeaving) {
  GameFixture f;
  f.new_match();
  f.push(eng::InputKind::BackKey);
  f.frames(1);
  EXPECT_EQ(f.engine.screen(), kGameScreen);
  EXPECT_EQ(f.engine.count_kind("leave dialog"), 1u);
}

}  // namespace
