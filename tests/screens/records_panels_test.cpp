// The menu's records panels and rules panel: what they show, their clear
// buttons and what those touch, in memory and in the store, and the panel lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "game/game_fixture.h"
#include "screens/achievements_panel.h"
#include "screens/confirm_dialog.h"
#include "screens/high_score_panel.h"
#include "screens/menu_controls.h"
#include "screen/overlay.h"
#include "screens/rules_panel.h"
#include "startup/saved_match.h"
#include "store/store.h"
#include "screen/notice.h"

namespace {

// Opens the menu's panels by tapping, clears records through the confirm question and checks the
// result on screen, in memory and in the store. A test first earns records with win() or
// earn_flag(), which take both the store and the records in memory, then opens a panel with
// tap_button() and runs clear_and_answer(), which needs that panel already up. stored() then loads
// the store into fresh records. The tests outside the fixture build a GameFixture per display
// size, because there the outcome depends on the layout.
class RecordsPanelsTest : public ::testing::Test {
 protected:
  GameFixture f;

  // Menu buttons and overlay buttons are separate types, so each element is tried as both, and the
  // first exact label match wins: "Achievements" does not catch "Clear Achievements".
  void tap_button(const std::string& label) {
    for (eng::Element* e : f.engine.elements()) {
      auto* menu = dynamic_cast<MenuButton*>(e);
      auto* overlay = dynamic_cast<OverlayButton*>(e);
      if ((menu && menu->label() == label) || (overlay && overlay->label() == label)) {
        f.tap(e->x, e->y);
        return;
      }
    }
    FAIL() << "no button " << label;
  }
  // The records as the next start reads them from the store.
  Records stored() {
    // A fresh StoreAccess and fresh Records share nothing with the running game but the path, so a
    // change made in memory alone does not show up here.
    StoreAccess next;
    next.path = f.state.store.path;
    Records records;
    load_records(next, records);
    return records;
  }
  std::size_t count(const char* kind) { return f.engine.count_kind(kind); }
  // Taps the clear button, checks the question it asks, and answers it.
  void clear_and_answer(const std::string& button, const std::string& question, const std::string& answer) {
    // Works only with the panel up, since the clear button belongs to it. A failed ASSERT leaves
    // this helper but not the calling test.
    tap_button(button);
    auto* dialog = f.engine.first<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr) << button;
    EXPECT_TRUE(f.drawn(question));
    EXPECT_TRUE(f.drawn("Yes"));
    EXPECT_TRUE(f.drawn("No"));
    // Panel and question are both up, yet the value is 1 and not 2: it is a flag, so closing the
    // question must not release it.
    EXPECT_EQ(f.state.screen.panel_up, 1);
    tap_button(answer);
    f.frames(1);
    EXPECT_EQ(count("confirm dialog"), 0u);
    EXPECT_EQ(f.state.screen.panel_up, 1);  // the panel is still up
  }
  // Whether two elements' touch areas overlap.
  static bool overlap(const eng::Element& a, const eng::Element& b) {
    const auto p = a.bounds(), q = b.bounds();
    return p && q && p->left < q->right && q->left < p->right && p->top < q->bottom && q->top < p->bottom;
  }
  void win(int tiles, double score) {
    record_victory(f.state.store, f.state.records, tiles, score);
  }
};

TEST_F(RecordsPanelsTest, HighScoresShowTheListsAndClearingLeavesThePanelOpenOnZeros) {
  // The equal scores check that duplicates keep their own places: 40, 55, 40 must come out as 55,
  // 40, 40, with zeros filling the five places.
  win(25, 40);
  win(25, 55);
  win(25, 40);
  // A medal is earned too, so that clearing the scores can be shown to leave it alone.
  earn_flag(f.state.store, f.state.records, &Records::big_play_medal_25);
  tap_button("High Scores");
  auto* panel = f.engine.first<HighScorePanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(f.state.screen.panel_up, 1);
  const std::string zeros = "1. 0\r\n2. 0\r\n3. 0\r\n4. 0\r\n5. 0";
  EXPECT_EQ(panel->column_text(25), "1. 55\r\n2. 40\r\n3. 40\r\n4. 0\r\n5. 0");
  for (int tiles : {20, 30, 35}) EXPECT_EQ(panel->column_text(tiles), zeros) << tiles;
  for (const char* text : {"Your High Scores", "(Only Victories Are Included)", "20", "25", "30", "35", "Tiles",
                           "Click to Close", "Click here to clear scores"})
    EXPECT_TRUE(f.drawn(text)) << text;

  // "No" keeps every score.
  clear_and_answer("Click here to clear scores", kClearScoresQuestion, "No");
  EXPECT_EQ(panel->column_text(25), "1. 55\r\n2. 40\r\n3. 40\r\n4. 0\r\n5. 0");
  EXPECT_EQ(stored().list_for(25), (std::vector<double>{55, 40, 40, 0, 0}));
  clear_and_answer("Click here to clear scores", kClearScoresQuestion, "Yes");
  f.frames(1);
  ASSERT_NE(f.engine.first<HighScorePanel>(), nullptr);
  EXPECT_EQ(f.state.screen.panel_up, 1);
  int zero_columns = 0;
  // Reads the drawn texts rather than column_text(), so the columns on screen must have changed;
  // all four tile counts now show zeros.
  for (const eng::DrawnText& t : f.engine.texts()) zero_columns += t.text == zeros;
  EXPECT_EQ(zero_columns, 4);
  Records next = stored();
  for (int tiles : {20, 25, 30, 35})
    EXPECT_EQ(next.list_for(tiles), (std::vector<double>{0, 0, 0, 0, 0}));
  EXPECT_EQ(next.big_play_medal_25, 1);  // the medals are not scores

  f.tap(panel->x, panel->y);
  EXPECT_EQ(count("high-score panel"), 0u);
  EXPECT_EQ(count("clear scores button"), 0u);
  EXPECT_EQ(f.state.screen.panel_up, 0);
}

TEST_F(RecordsPanelsTest, ClearingAchievementsPutsBackEveryPadlockAndTouchesNothingElse) {
  win(20, 33);
  earn_flag(f.state.store, f.state.records, &Records::big_play_medal_50);
  earn_flag(f.state.store, f.state.records, &Records::hold_medal_10);
  // No match has been started, so the empty board is built by hand, letters and owners at the same
  // size, to give save_match() something to write.
  f.state.position.board.letters = Grid<char>(f.state.position.board.cells_per_side, f.state.position.board.cells_per_side, kEmptyCell);
  f.state.position.board.owners = Grid<int>(f.state.position.board.cells_per_side, f.state.position.board.cells_per_side, kOwnerEmpty);
  f.state.position.tiles_left = 20;
  ASSERT_TRUE(save_match(f.state));
  tap_button("Achievements");
  ASSERT_NE(f.engine.first<AchievementsPanel>(), nullptr);
  EXPECT_EQ(f.state.screen.panel_up, 1);
  EXPECT_EQ(count("panel medal"), 9u);
  EXPECT_EQ(count("medal text"), 9u);
  EXPECT_EQ(count("padlock"), 7u);
  // The medal of each earned flag stands without a padlock, in its place of the grid.
  const auto locked_at = [this](double x, double y) {
    // Callers pass the medal's y plus 100, so the window runs 100 either way: for a medal at y 600
    // it takes padlocks between 500 and 700. The column match allows less than 1 unit.
    for (eng::Element* e : f.engine.elements())
      if (e->kind == "padlock" && std::abs(e->x - x) < 1 && e->y < y && e->y > y - 200) return true;
    return false;
  };
  const AchievementsPanel& panel = *f.engine.first<AchievementsPanel>();
  EXPECT_EQ(panel.medal_message[0], " Hold \r\nto \r\n20 pts\r\n ");
  EXPECT_EQ(panel.medal_message[7], "50\r\nPoint\r\nPlay!\r\n ");
  for (const char* text : {"Achievements", "Click to Close", "Clear Achievements", " Hold \r\nto \r\n10 pts\r\n ",
                           "3\r\nWay\r\nScore!\r\n "})
    EXPECT_TRUE(f.drawn(text)) << text;
  // Elements come in build order, so the index here is the slot number, the same one medal_message
  // uses.
  std::vector<eng::Element*> medals;
  for (eng::Element* e : f.engine.elements())
    if (e->kind == "panel medal") medals.push_back(e);
  // Built from the bottom row up: slot 2 is gold "Hold to 10", slot 7 silver "50 Point Play!".
  EXPECT_EQ(medals[2]->frame, 2);
  EXPECT_EQ(medals[7]->frame, 1);
  EXPECT_LT(medals[7]->y, medals[2]->y);
  EXPECT_FALSE(locked_at(medals[2]->x, medals[2]->y + 100));
  EXPECT_FALSE(locked_at(medals[7]->x, medals[7]->y + 100));
  // A medal not earned must read as locked, which shows that the two checks above did not pass
  // merely because the search finds nothing.
  EXPECT_TRUE(locked_at(medals[0]->x, medals[0]->y + 100));

  clear_and_answer("Clear Achievements", kClearAchievementsQuestion, "No");
  EXPECT_EQ(count("padlock"), 7u);
  EXPECT_EQ(stored().big_play_medal_50, 1);
  clear_and_answer("Clear Achievements", kClearAchievementsQuestion, "Yes");
  f.frames(1);
  EXPECT_EQ(count("padlock"), 9u);
  EXPECT_EQ(count("panel medal"), 9u);
  EXPECT_EQ(count("clear achievements button"), 1u);
  EXPECT_EQ(f.state.screen.panel_up, 1);
  EXPECT_EQ(f.state.records.big_play_medal_50 + f.state.records.hold_medal_10, 0);
  const Records next = stored();
  for (const FlagKey& k : kFlagKeys) EXPECT_EQ(next.*k.flag, 0) << k.section << k.key;
  // The score, the tips flag and the saved match lie in the same store as the medals, and must
  // outlast the clearing.
  EXPECT_EQ(next.high_scores[0], 33);
  EXPECT_EQ(read_tips_flag(f.state.store), 1);
  EXPECT_TRUE(saved_match_present(f.state.store));
}

// On every profile the clear buttons stand on their panel's sheet, clear of
// the texts on it; a key answers the question with "No", and a tap beside the
// question reaches nothing behind it.
TEST(RecordsClearButtons, StayOnTheirSheetAndTheQuestionDefaultsToNo) {
  for (auto [w, h] : {std::pair{540, 960}, {1080, 2340}, {1536, 2048}}) {
    FixtureOptions o;
    o.display_w = w;
    o.display_h = h;
    GameFixture f(o);
    f.frames(2);
    earn_flag(f.state.store, f.state.records, &Records::big_play_medal_25);
    for (auto [open, kind] : {std::pair{"High Scores", "clear scores button"}, {"Achievements", "clear achievements button"}}) {
      for (MenuButton* b : f.engine.all<MenuButton>())
        if (b->label() == open) f.tap(b->x, b->y);
      f.frames(1);
      Overlay* panel = f.engine.first<Overlay>();
      ASSERT_NE(panel, nullptr) << open;
      eng::Element* clear = nullptr;
      for (eng::Element* e : f.engine.elements())
        if (e->kind == kind) clear = e;
      ASSERT_NE(clear, nullptr) << kind;
      const auto sheet = panel->bounds(), button = clear->bounds();
      EXPECT_GE(button->left, sheet->left) << w << "x" << h << " " << kind;
      EXPECT_LE(button->right, sheet->right) << w << "x" << h << " " << kind;
      EXPECT_GE(button->top, sheet->top) << w << "x" << h << " " << kind;
      EXPECT_LE(button->bottom, sheet->bottom) << w << "x" << h << " " << kind;
      // kind is a char pointer; wrapping the literal in std::string makes == compare the
      // characters and not the addresses.
      std::string label = kind == std::string("clear scores button") ? "Click here to clear scores" : "Clear Achievements";
      for (const eng::DrawnText& t : f.engine.texts()) {
        // Smaller depth is nearer the viewer. Texts up to 10 in front of the sheet are kept, so
        // with a sheet at 50 the range is 40 to 50; texts behind it, invisible texts and the
        // button's own label are left out.
        if (t.text == label || t.alpha == 0 || t.depth < panel->depth - 10 || t.depth > panel->depth) continue;
        const bool apart = t.right <= button->left || t.left >= button->right || t.bottom <= button->top ||
                           t.top >= button->bottom;
        EXPECT_TRUE(apart) << w << "x" << h << " '" << t.text << "' under " << kind;
      }
      f.tap(clear->x, clear->y);
      ASSERT_EQ(f.engine.count_kind("confirm dialog"), 1u);
      f.tap(10, 10);  // beside the question: nothing happens
      EXPECT_EQ(f.engine.count_kind("confirm dialog"), 1u);
      EXPECT_NE(f.engine.first<Overlay>(), nullptr);
      f.engine.push_input({eng::InputKind::KeyPress, 0, 0, eng::Key::Enter});
      f.frames(2);
      EXPECT_EQ(f.engine.count_kind("confirm dialog"), 0u) << kind;
      EXPECT_EQ(f.state.records.big_play_medal_25, 1) << kind;
      // Closed directly, since the next round taps a menu button, which a raised panel_up would
      // block.
      panel->close();
      f.frames(1);
    }
  }
}

TEST_F(RecordsPanelsTest, RulesPanelShowsTheRulesAndAReleaseOnItCloses) {
  tap_button("Rules");
  auto* panel = f.engine.first<RulesPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(f.state.screen.panel_up, 1);
  EXPECT_TRUE(f.drawn(RulesPanel::text()));
  // rfind with position 0 can match at the very start and nowhere else, so 0 means the text begins
  // with this string.
  EXPECT_EQ(RulesPanel::text().rfind("Rules \r\n\r\n1) Form words with tiles of your color.\r\n", 0), 0u);
  EXPECT_NE(RulesPanel::text().find("5 Letter Word: 27 Points\r\n\r\n* You may tap"), std::string::npos);
  f.tap(panel->x, panel->y);
  EXPECT_EQ(count("rules panel"), 0u);
  EXPECT_EQ(f.state.screen.panel_up, 0);
}

TEST_F(RecordsPanelsTest, AReleaseOnAPanelOverACheckBoxClosesThePanelAlone) {
  tap_button("High Scores");
  MenuCheckBox* covered = nullptr;
  // Check boxes work even while panel_up is set, so here only the covering panel can keep the tap
  // from the box.
  for (MenuCheckBox* b : f.engine.all<MenuCheckBox>())
    if (overlay_covers(f.game, b->x, b->y)) covered = b;
  ASSERT_NE(covered, nullptr);
  const int before = covered->ticked();
  f.tap(covered->x, covered->y);
  EXPECT_EQ(covered->ticked(), before);
  EXPECT_EQ(count("high-score panel"), 0u);
}

// A touch acts only where it was pressed and released: a drag that began
// outside a panel and is let go on it leaves every panel up.
TEST_F(RecordsPanelsTest, ADragFromOutsideAPanelLetGoOnItLeavesItUp) {
  for (const char* opener : {"Rules", "High Scores", "Achievements"}) {
    SCOPED_TRACE(opener);
    tap_button(opener);
    const eng::Element* panel = f.engine.first<Overlay>();
    ASSERT_NE(panel, nullptr);
    f.press(40, 40);  // the menu's corner, outside every panel
    // A frame between the steps lets press, move and release reach the engine as separate moments
    // of one touch.
    f.frames(1);
    f.move(panel->x, panel->y);
    f.frames(1);
    f.release(panel->x, panel->y);
    f.frames(1);
    EXPECT_EQ(f.engine.all<Overlay>().size(), 1u);
    EXPECT_EQ(f.state.screen.panel_up, 1);
    f.tap(panel->x, panel->y);  // a tap on it closes it
    EXPECT_TRUE(f.engine.all<Overlay>().empty());
  }
}

// The touch that closes the no-saved-game notice (it goes on the press) ends
// on whatever lies under it: a check box there must not flip. Where the notice
// covers a box depends on the display's shape.
TEST(NoSavedGameNotice, TheTouchClosingItFlipsNoBoxUnderIt) {
  // Counts the displays where the notice really covers a box; at zero the loop would have checked
  // nothing.
  int covering = 0;
  for (const auto& [w, h] : {std::pair{1080, 1920}, {1080, 2340}, {1536, 2048}, {540, 960}, {1440, 3200}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    FixtureOptions o;
    o.display_w = w;
    o.display_h = h;
    GameFixture f(o);
    const MenuButton* load = nullptr;
    for (MenuButton* b : f.engine.all<MenuButton>())
      if (b->label() == "Load Game") load = b;
    ASSERT_NE(load, nullptr);
    f.tap(load->x, load->y);
    const eng::Element* notice = f.engine.first<Notice>();
    ASSERT_NE(notice, nullptr);
    for (MenuCheckBox* box : f.engine.all<MenuCheckBox>()) {
      const auto a = notice->bounds(), b = box->bounds();
      // The point lies 2 inside the top left corner of the shared area: left edges at 100 and 150
      // give x = 152. Without a shared area it falls outside one of the two and the next line
      // skips the box.
      const double x = std::max(a->left, b->left) + 2, y = std::max(a->top, b->top) + 2;
      if (!notice->contains_point(x, y) || !box->contains_point(x, y)) continue;
      ++covering;
      const int before = box->ticked();
      f.tap(x, y);
      EXPECT_EQ(f.engine.first<Notice>(), nullptr);
      EXPECT_EQ(box->ticked(), before);
      f.tap(x, y);  // the next touch is the box's
      EXPECT_NE(box->ticked(), before);
      // One box per display is enough: the first tap removed the notice, so its pointer must not
      // be used for another box.
      break;
    }
  }
  EXPECT_GT(covering, 0) << "on no display does the notice cover a check box";
}

}  // namespace
