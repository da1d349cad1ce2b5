// The review's turn starts, made from the turn snapshots and the deck alone.
#include <gtest/gtest.h>

#include <cctype>

#include "base/rng.h"
#include "board/board.h"
#include "board/deck.h"
#include "board/turn.h"
#include "endgame/turn_starts.h"

namespace {

// A short match with two deals and one placement between them. The tests compare the starts
// rebuilt from p and snap with what was set here.
struct TwoTurns {
  Position p;
  Snapshots snap;
  TwoTurns() {
    Rng rng;
    rng.seed_with(7);
    reset_board(p.board, 5);
    fill_letter_array(p.deck, rng);
    build_decks(p.deck, rng);
    p.tiles_left = 20;
    deal_next_tile(p, snap);  // turn 1 on the empty board
    // Board, score and tiles left change between the deals, so the first snapshot must lack these
    // changes and the second must have them.
    p.board.letters.at(2, 2) = 'q';
    p.board.owners.at(2, 2) = 2;
    p.score = 5;
    p.tiles_left = 19;
    deal_next_tile(p, snap);  // turn 2 after one placement
  }
};

// Side 0 is the front and 1 the back, stored next to each other from the deck entry on. The cast
// to unsigned char is needed because toupper is undefined for negative values.
char face(const Deck& d, int turn, int side) {
  const int entry = d.player_deck[deck_position(turn)];
  return static_cast<char>(std::toupper(static_cast<unsigned char>(d.tile_faces[static_cast<std::size_t>(entry + side)])));
}

}  // namespace

TEST(TurnStarts, EachTurnStartsFromItsSnapshotWithTheTileDealtThen) {
  TwoTurns m;
  // With an empty saved tile, the first turn too takes its faces from the deck.
  const auto starts = turn_starts(m.p, m.snap, SavedFirstTile{});
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].position.board.letters.at(2, 2), kEmptyCell);
  EXPECT_EQ(starts[0].position.tiles_left, 20);
  EXPECT_EQ(starts[1].position.board.letters.at(2, 2), 'q');
  EXPECT_EQ(starts[1].position.score, 5);
  for (int t = 1; t <= 2; ++t) {
    EXPECT_EQ(starts[t - 1].position.deck.turn_number, t);
    EXPECT_EQ(starts[t - 1].front, face(m.p.deck, t, 0));
    EXPECT_EQ(starts[t - 1].back, face(m.p.deck, t, 1));
  }
}

TEST(TurnStarts, AResumedMatchShowsTheSavedTileOnItsFirstTurnOnly) {
  TwoTurns m;
  const auto starts = turn_starts(m.p, m.snap, SavedFirstTile{'k', 'x'});
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].front, 'K');
  EXPECT_EQ(starts[0].back, 'X');
  EXPECT_EQ(starts[1].front, face(m.p.deck, 2, 0));
}
