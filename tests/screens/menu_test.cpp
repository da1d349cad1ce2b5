// The menu as the player meets it: highlights, settings, the panel lock,
// building it again, the toggles and the way out.
#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "screens/menu_controls.h"

namespace {

// Drives the menu through taps and key events, then checks the game state, the engine and the
// drawn texts. A new GameFixture opens on the menu for each test, so the defaults hold until a
// test taps something. The helpers find controls by label among the engine's live elements, which
// is why tests look them up again after the menu is rebuilt. Settings live in the game state, so
// they outlast a match and a rebuild, and the controls are expected to show them.
class MenuTest : public ::testing::Test {
 protected:
  GameFixture f;

  // The count in row_index drops only on an equal label, since && stops at the first mismatch.
  // With labels 5 to 15 in the grid row above the skill row, number("8", 1) passes over grid 8 and
  // returns skill 8.
  MenuNumber& number(const std::string& setting_label, int row_index) {
    // Rows are built top to bottom, so an equal label in a lower row comes later.
    for (MenuNumber* n : f.engine.all<MenuNumber>())
      if (n->label() == setting_label && row_index-- == 0) return *n;
    // The helper returns a reference, so it cannot use FAIL(), which needs a void function; gtest
    // reports the exception as a failure.
    throw std::runtime_error("no number " + setting_label);
  }
  std::vector<std::string> white_numbers() {
    std::vector<std::string> out;
    for (MenuNumber* n : f.engine.all<MenuNumber>())
      if (n->selected()) out.push_back(n->label());
    return out;
  }
  std::vector<MenuCheckBox*> boxes() { return f.engine.all<MenuCheckBox>(); }
  MenuButton& button(const std::string& label) {
    for (MenuButton* b : f.engine.all<MenuButton>())
      if (b->label() == label) return *b;
    throw std::runtime_error("no button " + label);
  }
  void tap(const eng::Element& e) { f.tap(e.x, e.y); }
};

TEST_F(MenuTest, FirstStartHighlightsTheDefaults) {
  ASSERT_EQ(f.engine.screen(), "menu");
  f.frames(1);
  EXPECT_EQ(white_numbers(), (std::vector<std::string>{"9", "5", "0", "20"}));
  // The highlighted numbers are drawn white, the others black.
  int white = 0;
  // Labels such as "5" stand in both the grid row and the skill row, so the loop adds up the white
  // ones instead of expecting one colour per label.
  for (const eng::DrawnText& t : f.engine.texts())
    if (t.text == "9" || t.text == "5" || t.text == "0" || t.text == "20") white += t.colour == eng::kWhite;
  EXPECT_EQ(white, 4);
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_TRUE(boxes()[0]->ticked());
  EXPECT_FALSE(boxes()[1]->ticked());
  for (const char* text : {"Grid Size", "Computer Skill Level", "Computer Strategy", "Defensive", "Offensive",
                           "Number of Letter Tiles", "Go First?", "Score Two Letter Words?", "New Game", "Load Game",
                           "Rules", "High Scores", "Achievements", "Exit"})
    EXPECT_TRUE(f.drawn(text)) << text;
}

TEST_F(MenuTest, EachRowSetsItsGlobals) {
  struct Case {
    std::string label;
    int index;  // which of the equal labels, top row first
    std::function<bool(const GameState&)> holds;
  };
  // The strategy labels are not the stored weights: -3 gives 100, 0 gives 1 and 3 gives 0. Index 1
  // for "3" skips the skill row's 3.
  const std::vector<Case> cases = {
      {"12", 0, [](const GameState& s) { return s.position.board.cells_per_side == 12; }},
      {"8", 1, [](const GameState& s) { return s.settings.chosen_level == 8 && s.match.difficulty == 8; }},
      {"-3", 0, [](const GameState& s) { return s.settings.chosen_strategy_weight == 100 && s.match.defense == 100; }},
      {"3", 1, [](const GameState& s) { return s.settings.chosen_strategy_weight == 0 && s.match.defense == 0; }},
      {"0", 0, [](const GameState& s) { return s.settings.chosen_strategy_weight == 1; }},
      {"30", 0, [](const GameState& s) { return s.settings.tiles_per_side == 30 && s.position.tiles_left == 30; }},
  };
  for (const Case& c : cases) {
    tap(number(c.label, c.index));
    EXPECT_TRUE(c.holds(f.state)) << c.label;
  }
  tap(*boxes()[0]);
  EXPECT_EQ(f.state.settings.go_first, 0);
  tap(*boxes()[1]);
  EXPECT_EQ(f.state.settings.score_2_letter_words, 1);
}

TEST_F(MenuTest, APanelBlocksEverythingButTheCheckBoxes) {
  // The lock is set by hand with no panel on screen, so nothing covers the controls and the flag
  // alone must stop them.
  f.state.screen.panel_up = 1;
  tap(number("12", 0));
  EXPECT_EQ(f.state.position.board.cells_per_side, 9);
  tap(*f.engine.first<SoundToggle>());
  EXPECT_EQ(f.state.settings.volume, 1);
  tap(*f.engine.first<MusicToggle>());
  EXPECT_TRUE(f.engine.first<MusicToggle>()->silenced());
  tap(button("New Game"));
  EXPECT_EQ(f.engine.screen(), "menu");
  tap(button("Exit"));
  EXPECT_FALSE(f.engine.quit_requested());
  tap(*boxes()[0]);
  EXPECT_EQ(f.state.settings.go_first, 0);
}

TEST_F(MenuTest, ShowingTheMenuAgainResetsTilesAndSilencesTheMusic) {
  // Compares positions in element order, so a moved, missing, extra or reordered element makes the
  // layouts differ.
  const auto layout = [this] {
    std::vector<std::pair<double, double>> at;
    for (const eng::Element* e : f.engine.elements()) at.emplace_back(e->x, e->y);
    return at;
  };
  const auto first_layout = layout();
  EXPECT_DOUBLE_EQ(f.state.display.layout_height, 0.97 * f.state.display.visible_height);
  // 25 differs from the default 20, so the reset must come from the chosen setting.
  tap(number("25", 0));
  tap(*f.engine.first<MusicToggle>());
  EXPECT_TRUE(f.engine.music_playing());
  f.state.position.tiles_left = 3;  // as a match leaves it
  f.state.screen.panel_up = 1;
  f.engine.goto_screen("menu");
  f.frames(1);
  EXPECT_EQ(f.state.position.tiles_left, 25);
  EXPECT_EQ(f.state.screen.panel_up, 0);
  EXPECT_FALSE(f.engine.music_playing());
  EXPECT_TRUE(f.engine.first<MusicToggle>()->silenced());
  // Every build lays the menu out the same.
  f.engine.goto_screen("menu");
  f.frames(1);
  EXPECT_EQ(layout(), first_layout);
  // The factor must apply to the visible height afresh on each build; applied to its own result it
  // would give 0.97 * 0.97 = 0.9409.
  EXPECT_DOUBLE_EQ(f.state.display.layout_height, 0.97 * f.state.display.visible_height);
}

TEST_F(MenuTest, TheSoundToggleSetsVolAndTheMasterVolume) {
  tap(*f.engine.first<SoundToggle>());
  EXPECT_EQ(f.state.settings.volume, 0);
  EXPECT_EQ(f.engine.master_volume(), 0);
  EXPECT_EQ(f.engine.first<SoundToggle>()->frame, 1);
  f.engine.goto_screen("menu");
  f.frames(1);
  EXPECT_EQ(f.engine.first<SoundToggle>()->frame, 1);  // built to match vol
  tap(*f.engine.first<SoundToggle>());
  EXPECT_EQ(f.state.settings.volume, 1);
  EXPECT_EQ(f.engine.master_volume(), 1);
}

TEST_F(MenuTest, NewGameUsesTheChosenSettingsAndTheBackKeyComesBack) {
  tap(number("7", 0));
  tap(number("25", 0));
  tap(*boxes()[0]);  // the computer moves first
  f.press(button("New Game").x, button("New Game").y);
  f.frames(2);
  // The finger lifts at the corner, off the button, so the start of the match cannot depend on a
  // release over it.
  f.release(0, 0);
  ASSERT_EQ(f.engine.screen(), "game");
  EXPECT_EQ(f.state.position.board.cells_per_side, 7);
  EXPECT_EQ(f.state.position.tiles_left, 25);
  f.back_to_menu();
  ASSERT_EQ(f.engine.screen(), "menu");
  EXPECT_FALSE(f.engine.quit_requested());
  EXPECT_FALSE(boxes()[0]->ticked());
  tap(*boxes()[0]);
  EXPECT_EQ(f.state.settings.go_first, 1);
  tap(number("5", 0));
  EXPECT_EQ(f.state.position.board.cells_per_side, 5);
  f.push(eng::InputKind::BackKey);
  f.frames(1);
  EXPECT_TRUE(f.engine.quit_requested());
}

TEST_F(MenuTest, EveryGridSizeEndsTheBoardAtTheSameBottomEdge) {
  const double board_bottom = f.state.display.board_bottom;
  for (int ns = 5; ns <= 15; ++ns) {
    tap(number(std::to_string(ns), 0));
    f.tap(button("New Game").x, button("New Game").y);
    ASSERT_EQ(f.engine.screen(), "game") << ns;
    const Board& b = f.state.position.board;
    EXPECT_EQ(b.cells_per_side, ns);
    EXPECT_NEAR(f.state.display.board_top + b.cells_per_side * b.cell_size, board_bottom, 1e-9) << ns;
    // Rows count from 0: with 5 cells the last centre lies 4.5 cells below the top, and half a
    // cell more reaches the same edge.
    EXPECT_NEAR(f.cell_y(ns - 1) + b.cell_size / 2, board_bottom, 1e-9) << ns;
    EXPECT_DOUBLE_EQ(f.state.display.board_bottom, board_bottom);
    f.back_to_menu();
    ASSERT_EQ(f.engine.screen(), "menu") << ns;
  }
}

TEST_F(MenuTest, ExitEndsTheProgramOnPress) {
  // No release follows, so the press alone must end the program.
  f.press(button("Exit").x, button("Exit").y);
  f.frames(1);
  EXPECT_TRUE(f.engine.quit_requested());
}

}  // namespace
