#pragma once
// Whole turns in a headless match, for the tests of undo and the saved game:
// the top bar's buttons, a turn played to its next deal, the state a turn
// starts from, and a check that the tiles on screen match the board.
#include <string>

#include "app/drawn_tiles.h"
#include "app/dump.h"
#include "game/top_bar.h"
#include "tile_play.h"

namespace turn_play {

using namespace tile_play;

// The store text of a slot as Save writes it: a position on an empty board
// of ns x ns, the player holding Q (U on its back) with tiles_left to place.
inline std::string empty_board_slot(int ns, int tiles_left) {
  std::string text = "[saved]\nscore=0\ncomp_score=0\ntiles_left=" + std::to_string(tiles_left) +
                     "\nfront_letter=\"Q\"\nback_letter=\"U\"\ndefense=1\ndifficulty=5\nns=" + std::to_string(ns) + "\n";
  for (int c = 0; c < ns; ++c) {
    text += "[" + std::to_string(c) + "]\n";
    for (int r = 0; r < ns; ++r) text += std::to_string(r) + "=\"*\"\n";
    text += "[" + std::to_string(c + 30) + "]\n";
    for (int r = 0; r < ns; ++r) text += std::to_string(r + 30) + "=20\n";
  }
  return text;
}

// Presses and releases the top bar's button with this label.
inline void press_button(GameFixture& f, const std::string& label) {
  const TopBarButton* b = top_bar_button(f.game, label);
  ASSERT_NE(b, nullptr) << label;
  f.tap(b->x, b->y);
}

// What a turn starts from, as the player sees it.
struct TurnStart {
  int turn_number = 0, tl = 0;
  double score = 0, comp_score = 0;
  Grid<char> board;
  char front = 0, back = 0;

  static TurnStart now(const GameFixture& f) {
    const GameState& s = f.state;
    return {s.position.deck.turn_number, s.position.tiles_left, s.position.score, s.position.comp_score, s.position.board.letters,
            s.position.deck.front_face, s.position.deck.back_face};
  }
};

inline void expect_same(const TurnStart& a, const TurnStart& b) {
  EXPECT_EQ(a.turn_number, b.turn_number);
  EXPECT_EQ(a.tl, b.tl);
  EXPECT_DOUBLE_EQ(a.score, b.score);
  EXPECT_DOUBLE_EQ(a.comp_score, b.comp_score);
  EXPECT_EQ(a.board, b.board);
  EXPECT_EQ(a.front, b.front);
  EXPECT_EQ(a.back, b.back);
}

// Places the tile in hand on the first empty cell and waits for the next
// deal and for the computer's reply to land; false if the tile never came.
inline bool play_turn(GameFixture& f) {
  const int turn = f.state.position.deck.turn_number;
  const auto [c, r] = first_empty(f);
  if (!tap_cell_when_open(f, c, r)) return false;
  return wait_until(f, [&] {
    return f.state.position.deck.turn_number > turn && f.engine.count_kind("arriving tile") == 0 &&
           f.engine.count_kind("arriving letter") == 0 && can_tap(f);
  }, 300);
}

// Waits until the tile dealt is in hand and at rest, front face up.
inline bool tile_ready(GameFixture& f) {
  return wait_until(f, [&] { return hand(f) != nullptr && f.state.position.deck.face_up == f.state.position.deck.front_face; },
                    60);
}

// Every tile picture on screen stands for a tile of the board, and the other way round.
inline void expect_screen_matches_board(GameFixture& f) {
  const std::size_t player = f.engine.count_kind("landed tile") + f.engine.count_kind("resumed tile");
  const std::size_t computer =
      f.engine.count_kind("landed computer tile") + f.engine.count_kind("resumed computer tile");
  EXPECT_EQ(player, static_cast<std::size_t>(player_tiles(f)));
  EXPECT_EQ(computer, static_cast<std::size_t>(computer_tiles(f)));
  EXPECT_EQ(f.engine.count_kind("landed letter"), f.engine.count_kind("landed tile"));
  EXPECT_EQ(f.engine.count_kind("landed computer letter"), f.engine.count_kind("landed computer tile"));
  EXPECT_EQ(f.engine.count_kind("tile body"), 1u);
  EXPECT_EQ(drawn_tiles_mismatch(dump_state(f.game)), "");
}

}  // namespace turn_play
