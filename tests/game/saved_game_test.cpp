// Saving and resuming on screen: Save writes first and its notice tells the
// truth, a save during the computer's move waits for the next tile, a
// finished match is not saved, Load Game brings back the position on its own
// board size, and the notices are legible and easy to hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/undo_button.h"
#include "engine/fonts.h"
#include "screens/leave_dialog.h"
#include "screens/menu_controls.h"
#include "store/ini.h"
#include "store/store_file.h"
#include "screen/notice.h"
#include "store/ui/resume_match.h"
#include "turn_play.h"
#include "startup/board_geometry.h"

using namespace turn_play;

namespace {

// The store's last step never succeeds, as on a full or read-only disk.
class NoRenameFs : public StoreFs {
 public:
  bool rename(const std::filesystem::path&, const std::filesystem::path&) override { return false; }
};

class SavedGameTest : public ::testing::Test {
 protected:
  void SetUp() override { f.state.settings.go_first = 1; }

  std::string file_text() const {
    std::ifstream in(f.state.store.path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  void put_file(const std::string& text) const {
    std::ofstream(f.state.store.path, std::ios::binary | std::ios::trunc) << text;
  }
  IniDocument slot() const { return IniDocument::parse(file_text()); }
  Notice* notice() const { return f.engine.first<Notice>(); }
  std::size_t notices() const { return f.engine.all<Notice>().size(); }

  // Back to the menu, another board size chosen there, and a release over "Load Game".
  void load_game(int menu_ns) {
    f.back_to_menu();
    ASSERT_EQ(f.engine.screen(), kMenuScreen);
    f.state.position.board.cells_per_side = menu_ns;
    press_menu_button("Load Game");
  }
  void press_menu_button(const std::string& label) {
    for (MenuButton* b : f.engine.all<MenuButton>())
      if (b->label() == label) {
        f.tap(b->x, b->y);
        return;
      }
    FAIL() << label;
  }
  void start_match(int ns, int turns) {
    f.state.position.board.cells_per_side = ns;
    f.new_match();
    for (int i = 0; i < turns; ++i) ASSERT_TRUE(play_turn(f));
  }

  GameFixture f;
};

TEST_F(SavedGameTest, SaveWritesFirstAndItsNoticeTellsTheTruth) {
  NoRenameFs failing;
  for (const bool disk_ok : {true, false}) {
    SCOPED_TRACE(disk_ok ? "written" : "cannot write");
    std::filesystem::remove(f.state.store.path);
    put_file("[section]\ntips=1\n[high_scores]\n0=12\n");  // hints seen: taps place tiles
    f.state.store.fs = disk_ok ? nullptr : &failing;
    start_match(9, 2);
    const std::string before = file_text();
    const TurnStart position = TurnStart::now(f);

    press_button(f, "Save");
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->look().text, disk_ok ? kSaveSuccessfulText : kSaveFailedText);
    EXPECT_TRUE(f.drawn(notice()->look().text));
    EXPECT_EQ(f.state.screen.panel_up, disk_ok ? 1 : 0);
    expect_same(TurnStart::now(f), position);
    if (disk_ok) {
      EXPECT_EQ(slot().whole("saved", "tiles_left", 0), position.tl);
      EXPECT_EQ(slot().number("high_scores", "0", 0), 12);  // the rest of the file is kept
    } else {
      EXPECT_EQ(file_text(), before);
    }
    f.tap(notice()->x, notice()->y);
    EXPECT_EQ(notices(), 0u);
    EXPECT_EQ(f.state.screen.panel_up, 0);
  }
}

TEST_F(SavedGameTest, ASaveDuringTheComputersMoveWaitsForTheNextTile) {
  start_match(9, 1);
  const int turn = f.state.position.deck.turn_number;
  const auto [c, r] = first_empty(f);
  ASSERT_TRUE(tap_cell_when_open(f, c, r));
  ASSERT_TRUE(wait_until(f, [&, c = c, r = r] { return f.state.position.board.letters.at(c, r) != kEmptyCell; }, 40));
  ASSERT_EQ(hand(f), nullptr);  // landed: the computer moves in the next frames
  press_button(f, "Save");
  ASSERT_TRUE(wait_until(f, [&] { return notice() != nullptr; }, 10));
  EXPECT_EQ(notice()->look().text, kSaveSuccessfulText);
  EXPECT_EQ(f.state.position.deck.turn_number, turn + 1);
  const IniDocument saved = slot();
  EXPECT_EQ(saved.whole("saved", "tiles_left", 0), f.state.position.tiles_left);
  EXPECT_EQ(saved.string("saved", "front_letter", ""), std::string(1, f.state.position.deck.front_face));
  EXPECT_EQ(saved.string("saved", "back_letter", ""), std::string(1, f.state.position.deck.back_face));
  int computer_cells = 0;
  for (int col = 0; col < 9; ++col)
    for (int row = 0; row < 9; ++row)
      computer_cells += saved.whole(std::to_string(col + 30), std::to_string(row + 30), 0) == kOwnerComputer;
  EXPECT_EQ(computer_cells, 2);  // the reply to the tile just placed is in the slot
}

TEST_F(SavedGameTest, AFinishedMatchIsNotSaved) {
  f.state.settings.tiles_per_side = 20;
  start_match(5, 0);
  press_button(f, "Save");
  f.tap(notice()->x, notice()->y);
  // Play to the last empty cell; a save pressed as its tile lands would only save the end.
  const auto empty_cells = [&] {
    const auto& cells = f.state.position.board.letters.cells();
    return std::count(cells.begin(), cells.end(), kEmptyCell);
  };
  while (empty_cells() > 1) ASSERT_TRUE(play_turn(f));
  const auto [c, r] = first_empty(f);
  ASSERT_TRUE(tap_cell_when_open(f, c, r));
  ASSERT_TRUE(wait_until(f, [&] { return empty_cells() == 0; }, 40));
  const std::string before = file_text();
  press_button(f, "Save");
  ASSERT_TRUE(wait_until(f, [&] { return f.state.match.already_ended == 1 && notice() != nullptr; }, 60));
  EXPECT_EQ(notice()->look().text, kNothingToSaveText);
  f.tap(notice()->x, notice()->y);
  press_button(f, "Save");  // and once the end is shown
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->look().text, kNothingToSaveText);
  EXPECT_EQ(f.state.screen.panel_up, 0);
  // The slot is as it was; only the end's medals were added after it.
  EXPECT_TRUE(file_text().starts_with(before)) << file_text();
}

TEST_F(SavedGameTest, LoadGameBringsBackThePositionOnItsOwnBoard) {
  start_match(12, 2);
  press_button(f, "Save");
  // A smaller match saved over it: its board is what comes back.
  f.back_to_menu();
  f.state.settings.chosen_level = 7;
  f.state.settings.chosen_strategy_weight = 0.2;
  start_match(7, 3);
  f.state.position.score = 14;  // scores of a match in progress
  f.state.position.comp_score = 9;
  press_button(f, "Save");
  const GameState& s = f.state;
  const Grid<char> board = s.position.board.letters;
  const Grid<int> owners = s.position.board.owners;
  const int tl = s.position.tiles_left;
  const char front = s.position.deck.front_face, back = s.position.deck.back_face;

  // Other settings in the menu; the saved ones hold in the resumed match.
  f.state.settings.chosen_level = 2;
  f.state.settings.chosen_strategy_weight = 4;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "resumed" : "resumed again after playing on");
    load_game(10);
    f.frames(1);
    ASSERT_EQ(f.engine.screen(), kGameScreen);
    EXPECT_EQ(s.position.board.cells_per_side, 7);
    EXPECT_EQ(s.position.board.letters, board);
    EXPECT_EQ(s.position.board.owners, owners);
    EXPECT_EQ(s.position.tiles_left, tl);
    EXPECT_EQ(s.position.score, 14);
    EXPECT_EQ(s.screen.shown_score, 14);
    EXPECT_EQ(s.position.comp_score, 9);
    EXPECT_EQ(s.match.difficulty, 7);
    EXPECT_EQ(s.match.defense, 0.2);
    TableSelection level7;
    select_tables(s.lexicon, 7, level7);
    EXPECT_EQ(s.tables.own_words[2], level7.own_words[2]);
    EXPECT_EQ(s.tables.own_threats[5], level7.own_threats[5]);
    EXPECT_EQ(s.match.reloaded, 1);
    EXPECT_EQ(s.screen.load_game, 0);
    EXPECT_EQ(s.position.deck.turn_number, 1);
    ASSERT_NE(hand(f), nullptr);
    EXPECT_EQ(s.position.deck.front_face, front);
    EXPECT_EQ(s.position.deck.back_face, back);
    EXPECT_EQ(s.position.deck.face_up, front);
    // Every tile on its own cell, with its owner's picture.
    for (const ResumedTile* t : f.engine.all<ResumedTile>()) {
      const int c = cell_column_at(s.position.board, s.display, t->x), r = cell_row_at(s.position.board, s.display, t->y);
      EXPECT_EQ(t->computer(), owners.at(c, r) == kOwnerComputer);
      EXPECT_NE(board.at(c, r), kEmptyCell);
    }
    expect_screen_matches_board(f);

    // Undo at the first turn keeps it; back from later turns deals the saved tile again.
    press_button(f, "Undo");
    f.frames(UndoRestoreTimer::kFrames + 2);
    EXPECT_EQ(s.position.board.letters, board);
    ASSERT_TRUE(play_turn(f));
    const char front2 = s.position.deck.front_face, back2 = s.position.deck.back_face;  // the tile of turn 2, from the deck
    ASSERT_TRUE(play_turn(f));
    EXPECT_NE(s.position.board.letters, board);
    // One turn back: turn 2's own tile again, not the saved one.
    press_button(f, "Undo");
    f.frames(30);
    EXPECT_EQ(s.position.deck.turn_number, 2);
    EXPECT_EQ(s.position.deck.front_face, front2);
    EXPECT_EQ(s.position.deck.back_face, back2);
    expect_screen_matches_board(f);
    press_button(f, "Undo");
    f.frames(30);
    EXPECT_EQ(s.position.deck.turn_number, 1);
    EXPECT_EQ(s.position.board.letters, board);
    EXPECT_EQ(s.position.deck.front_face, front);
    EXPECT_EQ(s.position.deck.back_face, back);
    EXPECT_EQ(s.position.tiles_left, tl);
    expect_screen_matches_board(f);
    ASSERT_TRUE(play_turn(f));  // played on; the next load still brings back the saved position
  }
  // A new match uses the menu's level again.
  f.back_to_menu();
  f.new_match();
  EXPECT_EQ(s.match.difficulty, 2);
  EXPECT_EQ(s.match.reloaded, 0);
}

// Save writes only what Load Game resumes, so Load Game refuses anything else
// as a whole: a slot with one key missing or one value no match could hold.
TEST_F(SavedGameTest, WithoutAGameToLoadTheMenuShowsTheNoticeAndTheFileStays) {
  start_match(6, 1);
  press_button(f, "Save");
  const std::string saved = file_text();
  leave_match(f.game);
  f.frames(1);
  const auto edited = [&saved](const std::string& from, const std::string& to) {
    std::string text = saved;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const auto without_last_owner = [&saved] {  // section 35 (column 5), key 35 (row 5)
    std::string text = saved;
    const std::size_t at = text.find("\n35=", text.find("[35]"));
    EXPECT_NE(at, std::string::npos);
    return at == std::string::npos ? text : text.erase(at, text.find('\n', at + 1) - at);
  };
  const std::pair<const char*, std::string> slots[] = {
      {"no file", ""},
      {"a board size no match has", "[saved]\ntiles_left=20\nns=40\n[high_scores]\n0=8\n"},
      {"the last cell's owner missing", without_last_owner()},
      {"no tile left", edited("tiles_left=", "tiles_left=0\nx=")},
      {"a score out of reach", edited("\nscore=", "\nscore=1e308\nx=")},
  };
  for (const auto& [what, text] : slots) {
    SCOPED_TRACE(what);
    const bool file = !text.empty();
    std::filesystem::remove(f.state.store.path);
    if (file) put_file(text);
    f.frames(1);
    ASSERT_EQ(f.engine.screen(), kMenuScreen);
    press_menu_button("Load Game");
    press_menu_button("Load Game");  // the menu stays live: a second notice
    f.frames(1);
    EXPECT_EQ(f.engine.screen(), kMenuScreen);
    EXPECT_EQ(notices(), 2u);
    EXPECT_TRUE(f.drawn(kNoSavedGameText));
    EXPECT_EQ(f.state.screen.panel_up, 0);
    // A touch that closes a notice does not reach the setting under it.
    const int tiles = f.state.settings.tiles_per_side;
    for (MenuNumber* n : f.engine.all<MenuNumber>()) {
      if (!notice()->contains_point(n->x, n->y) || n->selected()) continue;
      f.tap(n->x, n->y);
      break;
    }
    EXPECT_EQ(notices(), 1u);
    EXPECT_EQ(f.state.settings.tiles_per_side, tiles);
    EXPECT_EQ(f.state.position.board.cells_per_side, 6);  // the size of the match left, untouched
    EXPECT_EQ(f.state.screen.panel_up, 0);
    f.tap(notice()->x, notice()->y);
    EXPECT_EQ(notices(), 0u);
    if (file) {
      EXPECT_EQ(file_text(), text);
    } else {
      EXPECT_FALSE(std::filesystem::exists(f.state.store.path));
    }
  }
}

// Every notice is read at arm's length on a phone and hit by a thumb.
TEST(SaveNotices, AreLegibleAndEasyToHitOnEveryProfile) {
  const struct {
    int w, h;
    double least_em;
  } displays[] = {{1080, 1920, 32}, {1080, 2400, 32}, {1000, 1500, 32}, {1536, 2048, 24}};
  NoRenameFs failing;
  for (const auto& d : displays) {
    SCOPED_TRACE(testing::Message() << d.w << "x" << d.h);
    FixtureOptions o;
    o.display_w = d.w;
    o.display_h = d.h;
    GameFixture f(o);
    const auto expect_legible = [&](const char* text) {
      const Notice* n = f.engine.first<Notice>();
      ASSERT_NE(n, nullptr) << text;
      const auto& drawn = f.engine.texts();
      const auto it = std::find_if(drawn.begin(), drawn.end(), [&](const eng::DrawnText& t) { return t.text == text; });
      ASSERT_NE(it, drawn.end()) << text;
      EXPECT_GE(eng::font_size(it->font) * std::min(it->xscale, it->yscale), d.least_em) << text;
      EXPECT_GE(n->picture_height() * n->yscale, 96) << text;
      // The text stays inside its panel and the panel inside the screen.
      const eng::TextSize size = f.engine.measure_text(text, Notice::text_style(n->look()));
      EXPECT_LE(size.width * it->xscale, n->picture_width() * n->xscale) << text;
      EXPECT_LE(size.height * it->yscale, n->picture_height() * n->yscale) << text;
      EXPECT_LE(n->picture_width() * n->xscale, 1080) << text;
      f.tap(n->x, n->y);
      EXPECT_EQ(f.engine.first<Notice>(), nullptr) << text;
    };
    press_load_game(f.game);  // nothing saved yet
    f.frames(1);
    expect_legible(kNoSavedGameText);
    f.new_match();
    ASSERT_TRUE(tile_ready(f));
    press_button(f, "Save");
    expect_legible(kSaveSuccessfulText);
    f.state.store.fs = &failing;
    press_button(f, "Save");
    expect_legible(kSaveFailedText);
    f.state.match.already_ended = 1;
    press_button(f, "Save");
    expect_legible(kNothingToSaveText);
  }
}

}  // namespace
