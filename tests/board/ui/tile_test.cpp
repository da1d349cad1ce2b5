// The player's tile on the game screen: turning it over, dragging and dropping
// it, tapping it into place with its locks, the landing and what follows it,
// and the flip supervisor's demonstration.
#include <gtest/gtest.h>

#include <cmath>

#include "board/ui/flip_supervisor.h"
#include "board/ui/landed_tile.h"
#include "board/ui/landing_mark.h"
#include "game/tile_play.h"

using namespace tile_play;

namespace {

constexpr int kTurnFrames = 17;

class TileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.state.settings.go_first = 1;
    f.new_match();
    ASSERT_NE(hand(f), nullptr);
    front = f.state.position.deck.front_face;
    back = f.state.position.deck.back_face;
  }
  char showing() const { return f.state.position.deck.face_up; }
  GameFixture f;
  char front = 0, back = 0;
};

// ---- turning the tile over ----

TEST_F(TileTest, TapLeftShowsTheBackAndTapRightTheFrontAgain) {
  const double hx = home_x(f), hy = home_y(f);
  f.tap(hx - 60, hy);
  EXPECT_EQ(f.state.screen.flipping, 1);
  f.frames(kTurnFrames);
  EXPECT_EQ(f.state.screen.flipping, 0);
  EXPECT_EQ(showing(), back);
  EXPECT_EQ(f.state.position.deck.face_up_picture, back - 'A');
  EXPECT_DOUBLE_EQ(f.state.screen.letter_width, 1);

  f.tap(hx + 60, hy);
  f.frames(kTurnFrames);
  EXPECT_EQ(showing(), front);
  EXPECT_EQ(f.state.screen.flipping, 0);
  EXPECT_EQ(hand(f)->x, hx);
}

TEST_F(TileTest, TurnPlaysTheFramesWithTheLetterSqueezedAndChangesFaceEdgeOn) {
  f.tap(home_x(f) - 60, home_y(f));  // the turn's first frame ran in the release frame
  TileBody* body = hand(f);
  TileLetter* letter = body->letter();
  ASSERT_NE(letter, nullptr);
  const double text_scale = f.state.display.text_scale;
  // Frames 1 to 7 still show the front, narrowing; frame 8 is edge-on and turns the face.
  for (int shown = 1; shown <= 8; ++shown) {
    f.frames(1);
    EXPECT_EQ(body->frame, shown);
    EXPECT_EQ(showing(), shown < 8 ? front : back) << "frame " << shown;
  }
  EXPECT_DOUBLE_EQ(f.state.screen.letter_width, 0);
  f.frames(1);  // frame 9: the back, widening again, shifted the other way
  EXPECT_DOUBLE_EQ(f.state.screen.letter_width, 0.05);
  EXPECT_DOUBLE_EQ(f.state.screen.letter_shift, -10);
  EXPECT_DOUBLE_EQ(letter->x, home_x(f) + 1000 * 10 / f.state.display.w);
  EXPECT_DOUBLE_EQ(letter->xscale, 0.75 * 0.05 * text_scale);
  EXPECT_DOUBLE_EQ(letter->yscale, 0.75 * text_scale);
}

TEST_F(TileTest, ReleaseAnywhereBelowTheBoardTurnsTheTile) {
  f.tap(40, f.state.display.board_bottom + 500);  // far from the tile
  f.frames(kTurnFrames);
  EXPECT_EQ(showing(), back);
}

TEST_F(TileTest, HeldRightButtonTurnsTheTileAgainAndAgain) {
  f.push(eng::InputKind::RightDown);
  int changes = 0;
  char last = showing();
  for (int i = 0; i < 4 * kTurnFrames; ++i) {
    f.frames(1);
    if (showing() != last) ++changes;
    last = showing();
  }
  f.push(eng::InputKind::RightUp);
  EXPECT_EQ(changes, 4);
  EXPECT_GE(f.state.screen.flip_count, 3);
}

TEST_F(TileTest, WheelDownTurnsForwardAndReversesABackwardTurn) {
  f.push(eng::InputKind::WheelDown);
  f.frames(kTurnFrames);
  EXPECT_EQ(showing(), back);
  // A backward turn reversed by the wheel goes on forward from the frame it
  // shows: the face changes once for each time the turn comes edge-on.
  const struct {
    int shown;     // the frame the backward turn shows when the wheel turns
    bool changes;  // whether the tile ends on its other face
  } reversals[] = {{13, false}, {9, false}, {8, true}, {7, false}};
  for (const auto& k : reversals) {
    const char before = showing();
    f.tap(home_x(f) + 60, home_y(f));  // the release frame shows 15
    f.frames(15 - k.shown);
    ASSERT_EQ(hand(f)->frame, k.shown);
    f.push(eng::InputKind::WheelDown);
    f.frames(kTurnFrames);
    EXPECT_EQ(f.state.screen.flipping, 0) << k.shown;
    EXPECT_EQ(showing() != before, k.changes) << "reversed at frame " << k.shown;
  }
}

TEST_F(TileTest, ATileDealtAfterOneTakenAwayMidTurnIsAtRest) {
  f.tap(home_x(f) - 60, home_y(f));
  f.frames(3);
  remove_tile_in_hand(f.game);
  create_tile_in_hand(f.game);
  f.frames(1);
  EXPECT_EQ(f.state.screen.flipping, 0);
  EXPECT_DOUBLE_EQ(hand(f)->letter()->xscale, tile_rest_scale(f.game));
  drag_to(f, f.cell_x(4), f.cell_y(4));
  EXPECT_NE(f.state.position.board.letters.at(4, 4), kEmptyCell);
}

// ---- dragging and dropping ----

TEST_F(TileTest, DragFollowsThePointerOverTheBoardAndFlipsWhenBroughtBackBelow) {
  f.press(home_x(f), home_y(f));
  f.frames(1);
  f.move(f.cell_x(3), f.cell_y(3) + kDragLift);
  f.frames(1);
  EXPECT_EQ(f.state.screen.tile_cross_left, 1);
  EXPECT_DOUBLE_EQ(hand(f)->x, f.cell_x(3));
  // Lifted above the cell it aims at, at most one and a half cells wide, its letter alike.
  const double cell = f.state.position.board.cell_size;
  const eng::Element::Box tile = *hand(f)->bounds();
  EXPECT_LE(tile.bottom, f.cell_y(3) - cell / 2);
  EXPECT_LE(tile.right - tile.left, 1.5 * cell + 1e-9);
  EXPECT_DOUBLE_EQ(hand(f)->letter()->xscale, hand(f)->xscale);
  const auto* mark = f.engine.first<LandingMark>();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->column(), 3);
  EXPECT_EQ(mark->row(), 3);
  const double below = f.state.display.board_bottom + 300;
  f.move(home_x(f) - 200, below);
  f.frames(1);
  EXPECT_EQ(f.state.screen.tile_cross_left, 0);
  EXPECT_DOUBLE_EQ(hand(f)->y, home_y(f));
  EXPECT_EQ(f.engine.first<LandingMark>(), nullptr);
  f.release(home_x(f) - 200, below);
  f.frames(kTurnFrames + 1);
  EXPECT_EQ(f.state.screen.dragging, 0);
  EXPECT_EQ(showing(), back);
  EXPECT_DOUBLE_EQ(hand(f)->x, home_x(f));
  EXPECT_DOUBLE_EQ(hand(f)->xscale, tile_rest_scale(f.game));
  EXPECT_EQ(f.state.position.tiles_left, 20);
}

// Wherever the drag aims, the release lands on the marked cell; a taken cell or
// a point off the board shows no mark, and the tile goes home.
TEST_F(TileTest, TheLandingMarkShowsTheCellAReleaseLandsOn) {
  f.state.position.board.letters.at(2, 2) = 'q';
  f.state.position.board.owners.at(2, 2) = kOwnerComputer;
  const int last = f.state.position.board.cells_per_side - 1;
  const struct {
    double x, y;
    int c, r;  // the marked cell, or -1 for none
  } aims[] = {{f.cell_x(2), f.cell_y(2), -1, -1},
              {540, f.state.display.board_top - 40, -1, -1},
              {f.cell_x(0), f.cell_y(0), 0, 0},
              {f.cell_x(last), f.cell_y(last) + f.state.position.board.cell_size / 2 - 2, last, last},
              {f.cell_x(4) + 30, f.cell_y(6) - 30, 4, 6}};
  for (const auto& a : aims) {
    SCOPED_TRACE(std::to_string(a.c) + "," + std::to_string(a.r));
    ASSERT_NE(hand(f), nullptr);
    f.press(home_x(f), home_y(f));
    f.frames(1);
    f.move(a.x, a.y + kDragLift);
    f.frames(1);
    const auto* mark = f.engine.first<LandingMark>();
    if (a.c < 0) {
      EXPECT_EQ(mark, nullptr);
    } else {
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->column(), a.c);
      EXPECT_EQ(mark->row(), a.r);
      // Neither the tile nor the finger (below the aimed point) covers the marked cell.
      const eng::Element::Box tile = *hand(f)->bounds();
      const double half = f.state.position.board.cell_size / 2;
      EXPECT_TRUE(tile.bottom <= mark->y - half + 1e-9 || tile.right <= mark->x - half + 1e-9 ||
                  tile.left >= mark->x + half - 1e-9);
    }
    f.release(a.x, a.y + kDragLift);
    f.frames(1);
    EXPECT_EQ(f.engine.first<LandingMark>(), nullptr);
    if (a.c >= 0) {
      EXPECT_EQ(f.state.position.board.owners.at(a.c, a.r), kOwnerPlayer);
      ASSERT_TRUE(wait_until(f, [&] { return hand(f) != nullptr; }));
    } else {
      EXPECT_DOUBLE_EQ(hand(f)->y, home_y(f));
    }
  }
}

// A touch that a first-play hint blocks is answered: the tile shakes at home and the hint beats.
TEST_F(TileTest, ABlockedTouchShakesTheTileAndPulsesTheHint) {
  f.state.screen.hint_up = 1;
  for (const auto& touch : {std::pair{f.cell_x(4), f.cell_y(4)}, std::pair{home_x(f), home_y(f)}}) {
    f.frames(30);
    ASSERT_FALSE(hand(f)->shaking());
    f.press(touch.first, touch.second);
    f.frames(1);
    EXPECT_TRUE(hand(f)->shaking());
    double widest = 0;
    for (int n = 0; n < 30; ++n) {
      widest = std::max(widest, std::fabs(hand(f)->x - home_x(f)));
      f.frames(1);
    }
    EXPECT_GT(widest, 8);
    EXPECT_DOUBLE_EQ(hand(f)->x, home_x(f));  // and back home
    f.release(touch.first, touch.second);
    f.frames(1);
    EXPECT_EQ(f.state.position.board.letters.at(4, 4), kEmptyCell);
  }
}

TEST_F(TileTest, RefusedDropsReturnTheTileHomeUnchanged) {
  f.state.position.board.letters.at(2, 2) = 'q';
  f.state.position.board.owners.at(2, 2) = kOwnerComputer;
  const struct {
    const char* where;
    double x, y;
  } drops[] = {{"above the board", 540, f.state.display.board_top - 40},
               {"a taken cell", f.cell_x(2), f.cell_y(2)}};
  for (const auto& d : drops) {
    drag_to(f, d.x, d.y);
    ASSERT_NE(hand(f), nullptr) << d.where;
    EXPECT_DOUBLE_EQ(hand(f)->x, home_x(f)) << d.where;
    EXPECT_DOUBLE_EQ(hand(f)->y, home_y(f)) << d.where;
    EXPECT_EQ(f.state.screen.dragging, 0) << d.where;
    f.frames(kTurnFrames);
    EXPECT_EQ(showing(), front) << d.where;
    EXPECT_EQ(f.state.screen.flipping, 0) << d.where;
    EXPECT_EQ(f.state.position.tiles_left, 20) << d.where;
  }
  EXPECT_EQ(player_tiles(f), 0);
}

TEST_F(TileTest, DropOnAnEmptyCellLandsTheLetterShowing) {
  f.push(eng::InputKind::WheelDown);
  f.frames(kTurnFrames);
  drag_to(f, f.cell_x(5), f.cell_y(6) + 10);
  EXPECT_EQ(hand(f), nullptr);
  EXPECT_EQ(f.state.position.board.letters.at(5, 6), back);
  EXPECT_EQ(f.state.position.board.owners.at(5, 6), kOwnerPlayer);
  EXPECT_EQ(f.state.position.tiles_left, 19);
  const auto* landed = f.engine.first<LandedTile>();
  ASSERT_NE(landed, nullptr);
  EXPECT_DOUBLE_EQ(landed->x, f.cell_x(5));
  EXPECT_DOUBLE_EQ(landed->xscale, f.state.position.board.cell_size / 600);
  EXPECT_EQ(f.game.refs.undo_player_tile[1], landed->id());
}

// ---- tapping a cell ----

TEST_F(TileTest, TapSendsTheTileFlyingAndItLandsOnTheCellShrunkToFit) {
  f.press(f.cell_x(8), f.cell_y(0));  // the far corner
  f.frames(1);
  const long pressed = f.engine.frame();
  EXPECT_EQ(hand(f), nullptr);
  EXPECT_EQ(f.state.screen.flying, 1);
  ASSERT_EQ(f.engine.count_kind("flying tile"), 1u);
  const eng::Element* flyer = nullptr;
  for (eng::Element* e : f.engine.elements())
    if (e->kind == "flying tile") flyer = e;
  // From the tile's resting place, a little above its middle.
  const double sx = home_x(f), sy = home_y(f) - 60 * f.state.display.text_scale / 0.7;
  const double dist = std::hypot(f.cell_x(8) - sx, f.cell_y(0) - sy);
  // Its first frame's move: 75 units toward the cell, shrinking one step.
  EXPECT_NEAR(std::hypot(flyer->x - sx, flyer->y - sy), 75, 1e-9);
  const double step = (0.6 * f.state.display.text_scale - f.state.position.board.cell_size / 600) / (dist / 75);
  EXPECT_NEAR(flyer->xscale, 0.6 * f.state.display.text_scale - step, 1e-9);
  f.release(f.cell_x(8), f.cell_y(0));
  ASSERT_TRUE(wait_until(f, [&] { return f.state.position.board.letters.at(8, 0) != kEmptyCell; }, 40));
  EXPECT_EQ(f.state.position.board.letters.at(8, 0), front);
  EXPECT_EQ(f.state.screen.flying, 0);
  EXPECT_EQ(f.engine.count_kind("flying tile") + f.engine.count_kind("flying letter"), 0u);
  // The flight takes the frames its distance needs at 75 units a frame.
  EXPECT_EQ(f.engine.frame() - pressed + 1, static_cast<long>(std::ceil(dist / 75)));
}

TEST_F(TileTest, TapDuringATurnPlacesTheLetterShowingThen) {
  f.tap(home_x(f) - 60, home_y(f));
  f.frames(10);  // past edge-on: the back shows
  f.tap(f.cell_x(4), f.cell_y(4));
  EXPECT_EQ(f.state.screen.flipping, 0);
  ASSERT_TRUE(wait_until(f, [&] { return f.state.position.board.letters.at(4, 4) != kEmptyCell; }, 40));
  EXPECT_EQ(f.state.position.board.letters.at(4, 4), back);
}

TEST_F(TileTest, TapOnATakenCellDoesNothing) {
  f.state.position.board.letters.at(1, 1) = 'q';
  f.tap(f.cell_x(1), f.cell_y(1));
  EXPECT_NE(hand(f), nullptr);
  EXPECT_EQ(f.state.screen.flying, 0);
}

// Which locks stop a tap on a cell and which also stop a drag.
TEST_F(TileTest, LocksBlockTappingAndOnlyTheHintBlocksDragging) {
  const struct {
    const char* name;
    int ScreenState::*flag;
    bool drag_allowed;
  } locks[] = {{"computer_thinking", &ScreenState::computer_thinking, true},
               {"rulesup", &ScreenState::panel_up, true},
               {"hint_up", &ScreenState::hint_up, false}};
  for (const auto& lock : locks) {
    GameFixture g;
    g.new_match();
    g.state.screen.*lock.flag = 1;
    g.tap(g.cell_x(4), g.cell_y(4));
    EXPECT_NE(hand(g), nullptr) << lock.name;
    EXPECT_EQ(g.state.position.board.letters.at(4, 4), kEmptyCell) << lock.name;
    drag_to(g, g.cell_x(4), g.cell_y(4));
    EXPECT_EQ(g.state.position.board.letters.at(4, 4) != kEmptyCell, lock.drag_allowed) << lock.name;
    if (!lock.drag_allowed) {
      // The tile can still be turned over.
      const char before = g.state.position.deck.face_up;
      g.tap(home_x(g) - 60, home_y(g));
      g.frames(kTurnFrames);
      EXPECT_NE(g.state.position.deck.face_up, before) << lock.name;
    }
  }
}

// ---- the cells ----

TEST_F(TileTest, CellsAreHalfTransparentUnderThePointer) {
  EXPECT_EQ(f.engine.count_kind("cell"), 81u);
  f.move(f.cell_x(2), f.cell_y(7));
  f.frames(1);
  BoardCell* hovered = nullptr;
  for (BoardCell* c : f.engine.all<BoardCell>())
    if (c->column() == 2 && c->row() == 7) hovered = c;
  ASSERT_NE(hovered, nullptr);
  EXPECT_DOUBLE_EQ(hovered->alpha, 0.5);
  EXPECT_DOUBLE_EQ(hovered->xscale, f.state.position.board.cell_size / 120);
  f.move(f.cell_x(3), f.cell_y(7));
  f.frames(1);
  EXPECT_DOUBLE_EQ(hovered->alpha, 1);
  // Tapped for placing, it stays opaque though the pointer is over it.
  f.press(f.cell_x(2), f.cell_y(7));
  f.frames(1);
  EXPECT_EQ(f.state.screen.flying, 1);
  EXPECT_DOUBLE_EQ(hovered->alpha, 1);
}

// ---- the landing and the three frames after it ----

TEST_F(TileTest, LandingThenBoardCheckComputerMoveAndDealThreeFramesLater) {
  f.tap(f.cell_x(4), f.cell_y(4));
  ASSERT_TRUE(wait_until(f, [&] { return f.state.position.board.letters.at(4, 4) != kEmptyCell; }, 40));
  // Frame 0: the tile is on the board; the computer has not moved; no tile in hand.
  const long landing = f.engine.frame();
  EXPECT_EQ(f.state.screen.computer_thinking, 1);
  EXPECT_EQ(f.state.position.tiles_left, 19);
  EXPECT_EQ(f.state.position.deck.turn_number, 1);
  f.frames(2);
  EXPECT_EQ(computer_tiles(f), 0);
  EXPECT_EQ(hand(f), nullptr);
  // Frame 3: the computer's tile is on the board and arriving, the next tile is in hand.
  f.frames(1);
  EXPECT_EQ(computer_tiles(f), 1);
  EXPECT_EQ(f.engine.count_kind("arriving tile"), 1u);
  EXPECT_EQ(f.engine.count_kind("arriving letter"), 1u);
  EXPECT_EQ(f.state.position.deck.turn_number, 2);
  EXPECT_NE(hand(f), nullptr);
  EXPECT_EQ(f.state.screen.computer_thinking, 0);
  // About sixteen frames later the computer's tile lands, its letter two frames after.
  ASSERT_TRUE(wait_until(f, [&] { return f.engine.count_kind("landed computer tile") == 1; }, 40));
  const long tile_landed = f.engine.frame() - landing;
  EXPECT_TRUE(tile_landed == 20 || tile_landed == 21) << tile_landed;
  EXPECT_EQ(f.engine.count_kind("landed computer letter"), 0u);
  f.frames(2);
  EXPECT_EQ(f.engine.count_kind("landed computer letter"), 1u);
  EXPECT_EQ(f.engine.count_kind("arriving tile") + f.engine.count_kind("arriving letter"), 0u);
}

TEST_F(TileTest, FollowUpScoresCountsThenLetsTheComputerMoveThenDeals) {
  // C A _ on row 4, the tile in hand showing T: the landing completes CAT,
  // which read backwards is TAC, a word of the fixture too.
  Board& b = f.state.position.board;
  for (const auto& [c, letter] : {std::pair{2, 'C'}, std::pair{3, 'A'}}) {
    b.letters.at(c, 4) = letter;
    b.owners.at(c, 4) = kOwnerPlayer;
  }
  f.state.position.deck.face_up = 'T';
  f.state.position.deck.face_up_picture = 'T' - 'A';
  f.tap(f.cell_x(4), f.cell_y(4));
  ASSERT_TRUE(wait_until(f, [&] { return b.letters.at(4, 4) != kEmptyCell; }, 40));
  EXPECT_DOUBLE_EQ(f.state.position.score, 0);
  f.frames(2);
  f.engine.take_sounds();
  f.frames(1);
  // In this one frame: the word is scored, the count-up sound starts, the
  // computer moves, and the deal's snapshot holds both the score and the reply.
  EXPECT_DOUBLE_EQ(f.state.position.score, 6);
  EXPECT_EQ(f.state.player.scorewordcounter, 2);
  bool counting = false;
  for (const auto& s : f.engine.take_sounds()) counting = counting || s.name == "tom";
  EXPECT_TRUE(counting);
  const int t = f.state.position.deck.turn_number;
  ASSERT_EQ(t, 2);
  EXPECT_DOUBLE_EQ(f.state.snapshots.scores[t], 6);
  EXPECT_EQ(f.state.snapshots.letters[t], b.letters);
  EXPECT_EQ(computer_tiles(f), 1);
}

// ---- the flip supervisor ----

TEST(FlipSupervisorTest, AFlipIsSoundedAndCountedOnce) {
  GameFixture f;
  f.new_match();
  f.engine.take_sounds();
  f.tap(home_x(f) - 60, home_y(f));
  f.frames(kTurnFrames + 5);
  EXPECT_EQ(f.state.screen.flip_count, 1);
  int flips = 0;
  for (const auto& s : f.engine.take_sounds())
    if (s.name == "flip") {
      ++flips;
      EXPECT_DOUBLE_EQ(s.volume, 0.3 * f.state.settings.volume);
    }
  EXPECT_EQ(flips, 1);
}

// Plays tiles by taps until the fifth is dealt, turning the tile over the
// given number of times during the first turn; then watches 200 frames.
struct DemoWatch {
  int automatic_turns = 0;
  char start_front = 0, start_back = 0, end_showing = 0;
  bool reminder = false;
};
DemoWatch play_to_fifth_tile(int own_flips) {
  GameFixture f;
  f.new_match();
  for (int i = 0; i < own_flips; ++i) {
    f.tap(home_x(f) - 60, home_y(f));
    f.frames(kTurnFrames + 4);
  }
  for (int turn = 0; turn < 4; ++turn) {
    const auto [c, r] = first_empty(f);
    EXPECT_TRUE(tap_cell_when_open(f, c, r));
    EXPECT_TRUE(wait_until(f, [&] { return hand(f) != nullptr; }, 40));
  }
  EXPECT_EQ(f.state.position.deck.turn_number, 5);
  DemoWatch w;
  w.start_front = f.state.position.deck.front_face;
  w.start_back = f.state.position.deck.back_face;
  int was = 0;  // a turn already begun in the frame of the deal counts too
  for (int i = 0; i < 200; ++i) {
    if (f.state.screen.flipping == 1 && was == 0) ++w.automatic_turns;
    was = f.state.screen.flipping;
    f.frames(1);
    w.reminder = w.reminder || f.drawn(kLateFlipText);
  }
  w.end_showing = f.state.position.deck.face_up;
  EXPECT_EQ(f.state.screen.hint_text, w.reminder ? kLateFlipText : "");
  return w;
}

TEST(FlipSupervisorTest, NeverFlippingBringsThreeAutomaticTurnsThenTheReminder) {
  const DemoWatch w = play_to_fifth_tile(0);
  EXPECT_EQ(w.automatic_turns, 3);
  EXPECT_EQ(w.end_showing, w.start_back);
  EXPECT_TRUE(w.reminder);
}

TEST(FlipSupervisorTest, ThreeFlipsEarlyMeanNoDemonstration) {
  const DemoWatch w = play_to_fifth_tile(3);
  EXPECT_EQ(w.automatic_turns, 0);
  EXPECT_EQ(w.end_showing, w.start_front);
  EXPECT_FALSE(w.reminder);
}

TEST(FlipSupervisorTest, TheReminderGoesAtTheNextTurn) {
  GameFixture f;
  f.new_match();
  f.state.screen.hint_text = kLateFlipText;
  f.engine.create<LateFlipReminder>(100, 500, f.game);
  f.frames(1);
  EXPECT_TRUE(f.drawn(kLateFlipText));
  f.tap(home_x(f) - 60, home_y(f));
  EXPECT_FALSE(f.drawn(kLateFlipText));
  EXPECT_EQ(f.engine.count_kind("late flip reminder"), 0u);
}

}  // namespace
