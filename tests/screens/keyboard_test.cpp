// Playing with the keyboard alone: the board's cursor frame, Space and Enter as
// taps on the tile and on the framed cell, the menu's focus, and the script's keys.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "board/ui/board_cursor.h"
#include "screens/first_play_hints.h"
#include "screens/menu_controls.h"
#include "screen/overlay.h"
#include "screens/key_focus.h"
#include "screen/focus_frame.h"
#include "game/top_bar.h"
#include "screen/notice.h"
#include "game/tile_play.h"

using namespace tile_play;

namespace {

constexpr int kTurnFrames = 17;

void key(GameFixture& f, eng::Key k, int frames = 1) {
  f.engine.push_input({eng::InputKind::KeyPress, 0, 0, k});
  f.frames(frames);
}

// Whether the last frame drew a focus frame whose top edge spans left..right at top.
bool frame_drawn(GameFixture& f, double left, double top, double right) {
  for (const eng::RectCmd& r : f.engine.draw_list().rects)
    if (r.colour == kFocusFrameColour && std::abs(r.x1 - left) < 1e-6 && std::abs(r.y1 - top) < 1e-6 &&
        std::abs(r.x2 - right) < 1e-6)
      return true;
  return false;
}

class BoardKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.state.settings.go_first = 1;
    f.new_match();
    ASSERT_NE(hand(f), nullptr);
    cursor = f.engine.first<BoardCursor>();
    ASSERT_NE(cursor, nullptr);
  }
  bool framed_cell_drawn() {
    const double half = f.state.position.board.cell_size / 2;
    return frame_drawn(f, f.cell_x(cursor->column()) - half, f.cell_y(cursor->row()) - half,
                       f.cell_x(cursor->column()) + half);
  }
  GameFixture f;
  BoardCursor* cursor = nullptr;
};

TEST_F(BoardKeysTest, TheFrameStartsOnTheCentreCellAndTheArrowsMoveItStoppingAtTheEdges) {
  EXPECT_EQ(cursor->column(), 4);
  EXPECT_EQ(cursor->row(), 4);
  f.frames(1);
  EXPECT_FALSE(framed_cell_drawn());  // no key yet: nothing reads as a selection
  const struct {
    eng::Key key;
    int presses, column, row;
  } moves[] = {{eng::Key::Right, 1, 5, 4}, {eng::Key::Up, 2, 5, 2},   {eng::Key::Left, 9, 0, 2},
               {eng::Key::Up, 5, 0, 0},    {eng::Key::Down, 20, 0, 8}, {eng::Key::Right, 20, 8, 8}};
  for (const auto& m : moves) {
    for (int i = 0; i < m.presses; ++i) key(f, m.key);
    EXPECT_EQ(cursor->column(), m.column);
    EXPECT_EQ(cursor->row(), m.row);
    EXPECT_DOUBLE_EQ(cursor->x, f.cell_x(m.column));
    EXPECT_DOUBLE_EQ(cursor->y, f.cell_y(m.row));
    EXPECT_TRUE(framed_cell_drawn());
  }
  // Moving it places nothing and leaves the tile in hand alone.
  EXPECT_NE(hand(f), nullptr);
  EXPECT_EQ(player_tiles(f), 0);
}

TEST_F(BoardKeysTest, TheFramesShowFromAKeyPressUntilTheNextTouchOrClick) {
  KeyFocus* focus = f.engine.first<KeyFocus>();
  ASSERT_NE(focus, nullptr);
  const double empty_x = 540, empty_y = f.state.display.visible_height - 20;  // below everything
  key(f, eng::Key::Right);
  EXPECT_TRUE(framed_cell_drawn());
  f.tap(empty_x, empty_y);
  f.frames(1);
  EXPECT_FALSE(framed_cell_drawn());
  EXPECT_FALSE(focus->shown());
  key(f, eng::Key::Left);
  EXPECT_TRUE(framed_cell_drawn());
  // A held press (a drag with the mouse) hides it at once, before its release.
  f.press(empty_x, empty_y);
  f.frames(1);
  EXPECT_FALSE(framed_cell_drawn());
  f.release(empty_x, empty_y);
  f.frames(1);
  // On a top-bar button the frame stays whole inside the screen.
  key(f, eng::Key::Tab);
  ASSERT_NE(focus->focused(), nullptr);
  bool drawn = false;
  for (const eng::RectCmd& r : f.engine.draw_list().rects) {
    if (r.colour != kFocusFrameColour) continue;
    drawn = true;
    EXPECT_GE(r.y1, 0);
    EXPECT_GE(r.x1, 0);
    EXPECT_LE(r.x2, f.engine.view_width());
  }
  EXPECT_TRUE(drawn);
  f.tap(empty_x, empty_y);
  f.frames(1);
  for (const eng::RectCmd& r : f.engine.draw_list().rects) EXPECT_NE(r.colour, kFocusFrameColour);
}

TEST_F(BoardKeysTest, SpaceTurnsTheTileOverAsATapOnItDoesEvenWithTheHintUp) {
  const char front = f.state.position.deck.front_face, back = f.state.position.deck.back_face;
  key(f, eng::Key::Space, kTurnFrames);
  EXPECT_EQ(f.state.screen.flipping, 0);
  EXPECT_EQ(f.state.position.deck.face_up, back);
  f.state.screen.hint_up = 1;  // blocks placing, never turning
  key(f, eng::Key::Space, kTurnFrames);
  EXPECT_EQ(f.state.position.deck.face_up, front);
  EXPECT_EQ(hand(f)->x, home_x(f));
}

TEST_F(BoardKeysTest, EnterPlacesTheTileShowingOnTheFramedCell) {
  key(f, eng::Key::Space, 10);  // mid-turn, past edge-on: the back shows
  const char back = f.state.position.deck.back_face;
  key(f, eng::Key::Left);
  key(f, eng::Key::Enter);
  EXPECT_EQ(f.state.screen.flying, 1);
  EXPECT_EQ(f.state.screen.flipping, 0);
  ASSERT_TRUE(wait_until(f, [&] { return f.state.position.board.letters.at(3, 4) != kEmptyCell; }, 40));
  EXPECT_EQ(f.state.position.board.letters.at(3, 4), back);
  EXPECT_EQ(f.state.screen.target_column, 3);
  EXPECT_EQ(f.state.screen.target_row, 4);
}

TEST_F(BoardKeysTest, EnterKeepsTheLocksOfATapOnACell) {
  const struct {
    const char* name;
    int ScreenState::*flag;
  } locks[] = {{"computer_thinking", &ScreenState::computer_thinking},
               {"rulesup", &ScreenState::panel_up},
               {"hint_up", &ScreenState::hint_up},
               {"flying", &ScreenState::flying}};
  for (const auto& lock : locks) {
    f.state.screen.*lock.flag = 1;
    key(f, eng::Key::Enter, 3);
    EXPECT_NE(hand(f), nullptr) << lock.name;
    EXPECT_EQ(f.state.position.board.letters.at(4, 4), kEmptyCell) << lock.name;
    f.state.screen.*lock.flag = 0;
  }
  f.state.position.board.letters.at(4, 4) = 'q';  // a taken cell: nothing happens
  key(f, eng::Key::Enter, 3);
  EXPECT_NE(hand(f), nullptr);
  EXPECT_EQ(f.state.screen.flying, 0);
  f.state.position.tiles_left = 0;  // no tile left to place
  f.state.position.board.letters.at(4, 4) = kEmptyCell;
  key(f, eng::Key::Enter, 3);
  EXPECT_EQ(f.state.position.board.letters.at(4, 4), kEmptyCell);
}

TEST_F(BoardKeysTest, TabLeavesTheBoardForTheButtonsAndAnArrowBringsItBack) {
  KeyFocus* focus = f.engine.first<KeyFocus>();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->board_focused());
  std::vector<std::string> order;
  for (int i = 0; i < 5; ++i) {
    key(f, eng::Key::Tab);
    const auto* b = dynamic_cast<const TopBarButton*>(focus->focused());
    order.push_back(focus->board_focused() ? "board" : b ? b->label() : "?");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Menu", "Rules", "Undo", "Save", "board"}));

  key(f, eng::Key::BackTab);
  ASSERT_FALSE(focus->board_focused());
  EXPECT_FALSE(cursor->active);  // its frame faint while the keys go elsewhere
  key(f, eng::Key::Space);  // works the focused button ("Save"), does not turn the tile
  EXPECT_EQ(f.state.screen.flipping, 0);
  ASSERT_EQ(f.engine.count_kind("save successful notice"), 1u);
  EXPECT_EQ(f.state.screen.panel_up, 1);
  key(f, eng::Key::Tab);  // the notice is the next stop, and Enter closes it as a tap does
  key(f, eng::Key::Enter);
  EXPECT_EQ(f.engine.count_kind("save successful notice"), 0u);
  EXPECT_EQ(f.state.screen.panel_up, 0);
  key(f, eng::Key::Right);  // back on the board, the cursor one cell right
  EXPECT_TRUE(focus->board_focused());
  EXPECT_TRUE(cursor->active);
  EXPECT_EQ(cursor->column(), 5);
  key(f, eng::Key::Enter);
  ASSERT_TRUE(wait_until(f, [&] { return f.state.position.board.letters.at(5, 4) != kEmptyCell; }, 40));
}

TEST_F(BoardKeysTest, ADialogTakesTheKeysWhileItIsUp) {
  KeyFocus* focus = f.engine.first<KeyFocus>();
  key(f, eng::Key::Tab);  // "Menu"
  key(f, eng::Key::Enter, 2);
  ASSERT_EQ(f.engine.count_kind("leave dialog"), 1u);
  const auto label = [focus] {
    const auto* b = dynamic_cast<const OverlayButton*>(focus->focused());
    return b ? b->label() : std::string("?");
  };
  EXPECT_EQ(label(), "No");  // the dialog takes the focus, on the answer that throws nothing away
  std::vector<std::string> seen;
  for (eng::Key k : {eng::Key::Right, eng::Key::Right, eng::Key::Tab, eng::Key::Left}) {
    key(f, k);
    seen.push_back(label());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Yes", "No", "Yes", "No"}));  // round inside the dialog
  key(f, eng::Key::Enter, 2);  // "No": the dialog goes and the match goes on
  EXPECT_EQ(f.engine.count_kind("leave dialog"), 0u);
  EXPECT_EQ(f.engine.screen(), "game");
  const auto* opener = dynamic_cast<const TopBarButton*>(focus->focused());
  ASSERT_NE(opener, nullptr);  // the focus is back on the button that opened it
  EXPECT_EQ(opener->label(), "Menu");
  key(f, eng::Key::Up);
  EXPECT_TRUE(focus->board_focused());
  EXPECT_EQ(cursor->row(), 3);
}

// "Save Successful" takes the focus when it opens: Enter closes it at once,
// also when the board had the keys, and the focus goes back where it was.
TEST_F(BoardKeysTest, SaveSuccessfulTakesTheFocusAndEnterClosesIt) {
  KeyFocus* focus = f.engine.first<KeyFocus>();
  for (int i = 0; i < 4; ++i) key(f, eng::Key::Tab);  // Menu, Rules, Undo, Save
  const auto* save = dynamic_cast<const TopBarButton*>(focus->focused());
  ASSERT_NE(save, nullptr);
  ASSERT_EQ(save->label(), "Save");
  key(f, eng::Key::Enter, 2);
  ASSERT_EQ(f.engine.count_kind("save successful notice"), 1u);
  EXPECT_EQ(focus->focused(), f.engine.first<Notice>());
  key(f, eng::Key::Tab);
  EXPECT_EQ(focus->focused(), f.engine.first<Notice>());  // nothing else is in reach meanwhile
  key(f, eng::Key::Enter, 2);
  EXPECT_EQ(f.engine.count_kind("save successful notice"), 0u);
  EXPECT_EQ(f.state.screen.panel_up, 0);
  EXPECT_EQ(focus->focused(), save);

  key(f, eng::Key::Up);  // the board has the keys; Save tapped by touch
  ASSERT_TRUE(focus->board_focused());
  f.tap(save->x, save->y);
  ASSERT_EQ(f.engine.count_kind("save successful notice"), 1u);
  key(f, eng::Key::Enter, 2);
  EXPECT_EQ(f.engine.count_kind("save successful notice"), 0u);
  EXPECT_TRUE(focus->board_focused());
  EXPECT_EQ(player_tiles(f), 0);  // that Enter placed nothing
}

TEST(FirstPlayByKeysTest, AFirstMatchIsPlayedThroughItsHintsWithTheKeysAlone) {
  FixtureOptions fresh;
  fresh.tips_seen = false;
  GameFixture f(fresh);
  f.state.settings.go_first = 1;
  f.new_match();
  f.frames(1);
  ASSERT_EQ(f.state.screen.hint_up, 1);  // the flip hint
  key(f, eng::Key::Space, 20);
  EXPECT_EQ(f.state.screen.hint_up, 0);
  ASSERT_TRUE(wait_until(f, [&] { return can_tap(f); }));
  key(f, eng::Key::Enter);
  ASSERT_TRUE(wait_until(f, [&] { return f.engine.count_kind("score hint") == 1; }));
  ASSERT_EQ(f.state.screen.hint_up, 1);
  KeyFocus* focus = f.engine.first<KeyFocus>();
  key(f, eng::Key::BackTab);  // the last control: "Got it!"
  ASSERT_NE(dynamic_cast<GotItButton*>(focus->focused()), nullptr);
  key(f, eng::Key::Enter, 2);
  EXPECT_EQ(f.state.screen.hint_up, 0);
  key(f, eng::Key::Left);
  ASSERT_TRUE(wait_until(f, [&] { return can_tap(f); }));
  key(f, eng::Key::Enter, 30);
  EXPECT_EQ(player_tiles(f), 2);
}

// ---- the menu ----

class MenuKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.frames(2);
    ASSERT_EQ(f.engine.screen(), "menu");
    focus = f.engine.first<KeyFocus>();
    ASSERT_NE(focus, nullptr);
  }
  // What the focus is on: a button's label, a number's label, or the control's kind.
  std::string on() const {
    const eng::Element* e = focus->focused();
    if (!e) return "";
    if (auto* b = dynamic_cast<const MenuButton*>(e)) return b->label();
    if (auto* n = dynamic_cast<const MenuNumber*>(e)) return n->setting() + " " + n->label();
    return e->kind;
  }
  GameFixture f;
  KeyFocus* focus = nullptr;
};

TEST_F(MenuKeysTest, TabVisitsEveryControlInTurnAndShowsWhereItIs) {
  EXPECT_EQ(on(), "");  // nothing focused, nothing drawn, until a key asks
  for (const eng::RectCmd& r : f.engine.draw_list().rects) EXPECT_NE(r.colour, kFocusFrameColour);
  const std::vector<std::string> order = {
      "New Game", "Load Game", "Rules", "High Scores", "Achievements", "ns 9", "difficulty_set 5",
      "set_defense 0", "tl_set 20", "menu check box", "menu check box", "music toggle", "sound toggle", "Exit"};
  for (const std::string& want : order) {
    key(f, eng::Key::Tab);
    EXPECT_EQ(on(), want);
    const auto box = focus->focused()->bounds();
    ASSERT_TRUE(box.has_value()) << want;
    EXPECT_TRUE(frame_drawn(f, box->left - 8, box->top - 8, box->right + 8)) << want;
  }
  key(f, eng::Key::Tab);
  EXPECT_EQ(on(), "New Game");  // round again
  key(f, eng::Key::BackTab);
  EXPECT_EQ(on(), "Exit");
}

TEST_F(MenuKeysTest, EnterWorksTheFocusedControlAsATapDoesUnderTheSameLocks) {
  for (int i = 0; i < 6; ++i) key(f, eng::Key::Tab);  // the grid size row
  key(f, eng::Key::Enter);
  EXPECT_EQ(f.state.position.board.cells_per_side, 10);
  EXPECT_EQ(on(), "ns 10");  // the frame follows the chosen number
  key(f, eng::Key::Left);
  key(f, eng::Key::Left);
  EXPECT_EQ(f.state.position.board.cells_per_side, 8);
  for (int i = 0; i < 10; ++i) key(f, eng::Key::Right);
  EXPECT_EQ(f.state.position.board.cells_per_side, 15);  // the arrows stop at the row's end
  key(f, eng::Key::Enter);
  EXPECT_EQ(f.state.position.board.cells_per_side, 5);  // Enter goes round to the first

  key(f, eng::Key::Tab);
  key(f, eng::Key::Enter);
  EXPECT_EQ(f.state.match.difficulty, 6);

  // A panel up: the rows do nothing, the check boxes still flip.
  f.state.screen.panel_up = 1;
  key(f, eng::Key::Enter);
  EXPECT_EQ(f.state.match.difficulty, 6);
  for (int i = 0; i < 3; ++i) key(f, eng::Key::Tab);  // "Go First?"
  key(f, eng::Key::Enter);
  EXPECT_EQ(f.state.settings.go_first, 0);
  f.state.screen.panel_up = 0;

  key(f, eng::Key::Tab);
  key(f, eng::Key::Space);  // Space works the focused control too
  EXPECT_EQ(f.state.settings.score_2_letter_words, 1);
  key(f, eng::Key::Tab);
  key(f, eng::Key::Enter);
  EXPECT_FALSE(f.engine.first<MusicToggle>()->silenced());
  key(f, eng::Key::Tab);
  key(f, eng::Key::Enter);
  EXPECT_EQ(f.state.settings.volume, 0);

  // "New Game" starts the match with the keyboard's settings.
  key(f, eng::Key::Tab);
  key(f, eng::Key::Tab);  // past "Exit", round to the first
  ASSERT_EQ(on(), "New Game");
  key(f, eng::Key::Enter, 2);
  EXPECT_EQ(f.engine.screen(), "game");
  EXPECT_EQ(f.state.position.board.cells_per_side, 5);
  EXPECT_EQ(f.engine.count_kind("cell"), 25u);
}

TEST_F(MenuKeysTest, TheNoSavedGameNoticeIsReachedAndClosedWithTheKeys) {
  for (int i = 0; i < 2; ++i) key(f, eng::Key::Tab);
  ASSERT_EQ(on(), "Load Game");
  key(f, eng::Key::Enter, 2);
  ASSERT_EQ(f.engine.count_kind("no saved game notice"), 1u);
  for (int i = 0; i < 30 && on() != "no saved game notice"; ++i) key(f, eng::Key::Tab);
  ASSERT_EQ(on(), "no saved game notice");
  key(f, eng::Key::Enter, 2);
  EXPECT_EQ(f.engine.count_kind("no saved game notice"), 0u);
  EXPECT_EQ(f.state.screen.panel_up, 0);
  EXPECT_EQ(f.engine.screen(), "menu");
}

TEST_F(MenuKeysTest, APanelTakesTheKeysWhileItIsUpAndEnterClosesIt) {
  for (int i = 0; i < 3; ++i) key(f, eng::Key::Tab);
  ASSERT_EQ(on(), "Rules");
  key(f, eng::Key::Enter, 2);
  ASSERT_EQ(f.engine.count_kind("rules panel"), 1u);
  EXPECT_EQ(f.state.screen.panel_up, 1);
  key(f, eng::Key::Tab);
  EXPECT_EQ(on(), "rules panel");  // the menu's controls are out of reach meanwhile
  key(f, eng::Key::Tab);
  EXPECT_EQ(on(), "rules panel");
  key(f, eng::Key::Enter, 2);
  EXPECT_EQ(f.engine.count_kind("rules panel"), 0u);
  EXPECT_EQ(f.state.screen.panel_up, 0);
  EXPECT_EQ(on(), "Rules");  // back on the button that opened it
  key(f, eng::Key::Tab);
  EXPECT_EQ(on(), "High Scores");
}

TEST(ScriptKeysTest, TheScriptsKeyNamesPlayAndAnUnknownOneStopsTheRun) {
  GameFixture f;
  f.state.settings.go_first = 1;
  auto run = [&f](const std::string& text) {
    std::istringstream script(text);
    return run_script(f.game, script, false);
  };
  ASSERT_TRUE(run("frames 2\nnewgame\nframes 3\n").ok);
  const char back = f.state.position.deck.back_face;
  const ScriptOutcome played = run("key right\nkey down\nkey space\nframes 17\nkey f11\nkey enter\nframes 40\n");
  ASSERT_TRUE(played.ok) << played.line << ": " << played.message;
  EXPECT_EQ(f.state.position.board.letters.at(5, 5), back);  // right of and below the centre, turned over
  EXPECT_TRUE(f.backend->fullscreen());

  ASSERT_TRUE(run("key tab\nkey backtab\nkey up\nkey left\nkey escape\nframes 2\n").ok);
  EXPECT_EQ(f.engine.screen(), "game");  // escape is the back key: it asks first
  EXPECT_EQ(f.engine.count_kind("leave dialog"), 1u);

  const ScriptOutcome refused = run("frames 1\nkey home\n");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.line, 2);
  EXPECT_NE(refused.message.find("home"), std::string::npos);
}

}  // namespace
