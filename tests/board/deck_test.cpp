// The tile table, the two decks, the deal and its end tests, and the turn snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "board/deck.h"
#include "board/turn.h"
#include "opponent/pick.h"
#include "scoring/boardcheck.h"
#include "support/rules_fixture.h"
#include "startup/word_scoring_of.h"
#include "startup/computer_turn_of.h"

namespace {

TEST(TileTable, HoldsTheFixedSetOfFacesWithTile40DrawnPerMatch) {
  Deck d;
  Rng rng(3);
  fill_letter_array(d, rng);
  std::map<char, int> counts;
  for (int k = 0; k < 50; ++k) {
    // Tile k keeps its front at index 2k and its back at 2k + 1, so tile 40 sits at 80 and 81.
    const char front = d.tile_faces[static_cast<std::size_t>(2 * k)];
    const char back = d.tile_faces[static_cast<std::size_t>(2 * k + 1)];
    EXPECT_NE(front, back) << "tile " << k;
    EXPECT_TRUE(front >= 'a' && front <= 'z' && back >= 'a' && back <= 'z') << "tile " << k;
    // Tile 40's faces vary from match to match and would upset the fixed counts. The other 49
    // tiles give the 98 faces that the expected map adds up to.
    if (k == 40) continue;
    ++counts[front];
    ++counts[back];
  }
  const std::map<char, int> expected{{'e', 12}, {'a', 10}, {'i', 8}, {'o', 8}, {'n', 7}, {'t', 7}, {'l', 6},
                                     {'r', 6},  {'s', 6},  {'d', 4}, {'g', 3}, {'h', 3}, {'u', 3}, {'b', 2},
                                     {'c', 2},  {'f', 2},  {'m', 2}, {'p', 2}, {'w', 2}, {'k', 1}, {'v', 1},
                                     {'y', 1}};
  EXPECT_EQ(counts, expected);
  // A few faces by position: the table's order is what both decks refer to.
  EXPECT_EQ(std::string(d.tile_faces.begin(), d.tile_faces.begin() + 6), "efhios");
  EXPECT_EQ(std::string(d.tile_faces.begin() + 98, d.tile_faces.end()), "ei");

  // Tile 40: Q or X in front, Z or J behind, all four pairs turning up across matches.
  std::map<std::string, int> pairs;
  for (int match = 0; match < 400; ++match) {
    fill_letter_array(d, rng);
    ++pairs[std::string{d.tile_faces[80], d.tile_faces[81]}];
  }
  // The size is checked first because pairs[p] below inserts a zero for a missing key. Exactly
  // four keys, each of the named ones above 60, also rules out a fifth pair.
  ASSERT_EQ(pairs.size(), 4u);
  for (const char* p : {"qz", "qj", "xz", "xj"}) EXPECT_GT(pairs[p], 60) << p;  // about 100 each
}

TEST(Decks, EachIsItsOwnShuffleOfTheFiftyFrontFaces) {
  Deck d;
  Rng rng(11);
  // A counter already at zero would hide a build_decks that forgets to reset it.
  d.turn_number = 9;
  build_decks(d, rng);
  EXPECT_EQ(d.turn_number, 0);
  std::array<int, 50> fronts{};
  // A deck entry is an index into tile_faces, not a tile number: tile 7 is entry 14 and its back
  // is at 15. A sorted deck must equal this list, so each tile occurs once and no entry points at
  // a back.
  for (int k = 0; k < 50; ++k) fronts[static_cast<std::size_t>(k)] = 2 * k;
  for (const auto* deck : {&d.player_deck, &d.computer_deck}) {
    auto sorted = *deck;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, fronts);
    // A deck left in table order would pass the sorted comparison, so the unsorted one is needed
    // to show that it was shuffled.
    EXPECT_NE(*deck, fronts);
  }
  EXPECT_NE(d.player_deck, d.computer_deck);
  const auto first = d.player_deck;
  build_decks(d, rng);
  EXPECT_NE(d.player_deck, first);
}

TEST(Decks, PositionsPastTheDeckWrapInsteadOfReadingBeyondIt) {
  EXPECT_EQ(deck_position(0), 0u);
  EXPECT_EQ(deck_position(36), 36u);
  EXPECT_EQ(deck_position(49), 49u);
  EXPECT_EQ(deck_position(50), 0u);
  // 113 is two whole decks and 13 more. The -1 case below needs more than a plain %, which in C++
  // gives -1 rather than 49.
  EXPECT_EQ(deck_position(113), 13u);
  EXPECT_EQ(deck_position(-1), 49u);
}

TEST(LetterFrame, NumbersLettersFromZeroInEitherCase) {
  EXPECT_EQ(letter_frame('A'), 0);
  EXPECT_EQ(letter_frame('z'), 25);
  EXPECT_EQ(letter_frame('M'), 12);
  // A character that is no letter gives 0, the same as A, so a caller cannot tell the two apart by
  // the result.
  EXPECT_EQ(letter_frame('*'), 0);
}

class Deal : public RulesTest {
 protected:
  // Each test starts with a filled table, fresh decks with the counter at 0, an empty board and
  // tiles left, since a deal is refused without an empty cell or a tile.
  Deal() {
    fill_letter_array(s.position.deck, s.rng);
    build_decks(s.position.deck, s.rng);
    set_board({"*****", "*****", "*****", "*****", "*****"});
    s.position.tiles_left = 20;
  }
};

TEST_F(Deal, TheKthTileIsPositionKOfThePlayersDeckShowingItsFront) {
  std::set<int> dealt;
  for (int k = 1; k <= 20; ++k) {
    ASSERT_TRUE(deal_next_tile(s.position, s.snapshots));
    const Deck& d = s.position.deck;
    ASSERT_EQ(d.turn_number, k);
    ASSERT_EQ(d.current_tile, d.player_deck[static_cast<std::size_t>(k)]);
    // The table holds lower-case letters while the dealt faces are upper-case: an e in the table
    // is dealt as E, with picture number 4.
    const char front = static_cast<char>(d.tile_faces[static_cast<std::size_t>(d.current_tile)] - 'a' + 'A');
    const char back = static_cast<char>(d.tile_faces[static_cast<std::size_t>(d.current_tile) + 1] - 'a' + 'A');
    EXPECT_EQ(d.front_face, front);
    EXPECT_EQ(d.back_face, back);
    EXPECT_EQ(d.face_up, front);
    EXPECT_EQ(d.face_up_picture, front - 'A');
    dealt.insert(d.current_tile);
  }
  EXPECT_EQ(dealt.count(s.position.deck.player_deck[0]), 0u);  // position 0 is never the player's
  EXPECT_EQ(dealt.size(), 20u);
}

TEST_F(Deal, EachDealTakesTheSnapshotOfTheBoardAndScoresAtItsTurn) {
  s.position.score = 12;
  s.position.comp_score = 30;
  place_computer_tile(s.position.board, 2, 2, 'e');
  ASSERT_TRUE(deal_next_tile(s.position, s.snapshots));
  place_player_tile(s.position.board, 0, 0, 'a');
  s.position.score = 15;
  ASSERT_TRUE(deal_next_tile(s.position, s.snapshots));
  const Snapshots& snap = s.snapshots;
  EXPECT_EQ(snap.letters[1].columns(), 5);
  EXPECT_EQ(snap.letters[1](2, 2), 'e');
  // The player's a was placed after the first deal, so finding it here would mean that the
  // snapshot follows the live board instead of keeping a copy.
  EXPECT_EQ(snap.letters[1](0, 0), '*');
  EXPECT_EQ(snap.owners[1](2, 2), kOwnerComputer);
  EXPECT_DOUBLE_EQ(snap.scores[1], 12);
  EXPECT_DOUBLE_EQ(snap.comp_scores[1], 30);
  EXPECT_EQ(snap.letters[2], s.position.board.letters);
  EXPECT_EQ(snap.owners[2], s.position.board.owners);
  EXPECT_DOUBLE_EQ(snap.scores[2], 15);

  // A new match on another size snapshots at that size.
  set_board({"***", "*A*", "***"});
  // No deal has moved the counter on from 2, so this overwrites slot 2, which held a board of five
  // columns.
  take_turn_snapshot(s.position, s.snapshots);
  EXPECT_EQ(snap.letters[2].columns(), 3);
  EXPECT_EQ(snap.letters[2], s.position.board.letters);
}

TEST_F(Deal, NoTileLeftOrAFullBoardEndsTheMatchInsteadOfDealing) {
  struct Case { int tl; bool full; };
  for (const Case c : {Case{0, false}, Case{-1, false}, Case{5, true}}) {
    RulesState t;
    fill_letter_array(t.s.position.deck, t.s.rng);
    build_decks(t.s.position.deck, t.s.rng);
    if (c.full) t.set_board({"ABC", "abc", "DEF"});
    t.s.position.tiles_left = c.tl;
    // The counter and the flag below get values that a refused deal must leave as they are; a
    // counter moved to 5 would point at a turn that never began.
    t.s.position.deck.turn_number = 4;
    t.s.screen.computer_thinking = 1;
    EXPECT_FALSE(deal_next_tile(t.s.position, t.s.snapshots)) << c.tl << c.full;
    EXPECT_EQ(t.s.position.deck.turn_number, 4);
    EXPECT_EQ(t.s.screen.computer_thinking, 1);
  }
}

TEST_F(Deal, AFiveByFiveBoardFillsBeforeTheTilesRunOut) {
  // 25 cells, 20 tiles each: the board fills after 25 placements and the next deal ends the match.
  int placed = 0;
  bool dealt = deal_next_tile(s.position, s.snapshots);
  while (dealt) {
    int c = placed / 5, r = placed % 5;
    place_player_tile(s.position.board, c, r, s.position.deck.face_up);
    // The deal does not lower tiles_left; whoever places the player's tile must do it.
    --s.position.tiles_left;
    ++placed;
    // The player takes the odd placements, 1, 3 and so on to 25, so the thirteenth tile fills the
    // board and leaves the computer no cell after its twelfth.
    if (!board_full(s.position.board)) {
      place_computer_tile(s.position.board, placed / 5, placed % 5, 'e');
      ++placed;
    }
    dealt = deal_next_tile(s.position, s.snapshots);
  }
  EXPECT_EQ(placed, 25);
  EXPECT_EQ(s.position.tiles_left, 20 - 13);
  EXPECT_EQ(s.position.deck.turn_number, 13);
}

}  // namespace

namespace {

// Whole matches turn by turn: the player's tile placed on the first empty
// cell, then the check, the computer's move and the next deal, as a landing runs them.
struct TurnCycleCase {
  int go_first;
  int ns;
  int first_comp_position, last_comp_position;  // deck positions of the computer's first and last tiles
  int tl_left;
};

class TurnCycle : public ::testing::TestWithParam<TurnCycleCase> {};

TEST_P(TurnCycle, TheComputerReadsItsDeckAtTheTurnCounter) {
  const TurnCycleCase k = GetParam();
  RulesState t;
  GameState& s = t.s;
  s.settings.go_first = k.go_first;
  s.settings.tiles_per_side = 20;
  s.position.tiles_left = 20;
  fill_letter_array(s.position.deck, s.rng);
  build_decks(s.position.deck, s.rng);
  reset_board(s.position.board, k.ns);
  s.scratch.resize(k.ns);
  std::vector<int> comp_positions;
  // Makes one computer move and records the deck position it used. It returns false, recording
  // nothing, when the move reports the match over, and that ends the loop below.
  auto computer_moves = [&] {
    const Deck& d = s.position.deck;
    const ComputerMove move = take_computer_turn(computer_turn_of(s));
    if (move.match_over) return false;
    // An ASSERT here would not compile, because it returns without a value and this lambda returns
    // bool.
    EXPECT_TRUE(move.placed);
    const int c = move.c, r = move.r;
    const int entry = d.computer_deck[static_cast<std::size_t>(d.turn_number)];
    const char placed = s.position.board.letters(c, r);
    // The computer may play either face of its tile, and its letter stays lower-case on the board,
    // so it compares directly with the table.
    EXPECT_TRUE(placed == d.tile_faces[static_cast<std::size_t>(entry)] ||
                placed == d.tile_faces[static_cast<std::size_t>(entry) + 1])
        << "turn " << d.turn_number;
    EXPECT_EQ(s.position.board.owners(c, r), kOwnerComputer);
    comp_positions.push_back(d.turn_number);
    return true;
  };
  // When the player opens, the short circuit skips the computer's move. Otherwise the computer
  // moves before any deal, with the counter still at 0.
  bool going = k.go_first != 0 || computer_moves();
  going = going && deal_next_tile(s.position, s.snapshots);
  while (going) {
    // The search has no bound of its own; it ends because a deal succeeds only while the board has
    // an empty cell.
    int cell = 0;
    while (s.position.board.letters(cell / k.ns, cell % k.ns) != kEmptyCell) ++cell;
    const int c = cell / k.ns, r = cell % k.ns;
    place_player_tile(s.position.board, c, r, s.position.deck.face_up);
    --s.position.tiles_left;
    s.check = score_player_tile(s.position, word_scoring_of(s), s.player, c, r);
    // The computer must move before the deal, which advances the counter it reads; the other order
    // would shift each of its positions by one.
    going = computer_moves() && deal_next_tile(s.position, s.snapshots);
  }
  ASSERT_FALSE(comp_positions.empty());
  EXPECT_EQ(comp_positions.front(), k.first_comp_position);
  for (std::size_t i = 1; i < comp_positions.size(); ++i) EXPECT_EQ(comp_positions[i], comp_positions[i - 1] + 1);
  EXPECT_EQ(comp_positions.back(), k.last_comp_position);
  EXPECT_EQ(s.position.tiles_left, k.tl_left);
}

// In the second case the computer has placed 20 tiles by turn 19, so after the player's twentieth
// its next move reports the match over and 19 stays the last position. In the third, 13 player
// tiles and 12 replies fill the 25 cells, leaving 20 - 13 = 7.
INSTANTIATE_TEST_SUITE_P(Deck, TurnCycle,
                         ::testing::Values(TurnCycleCase{1, 9, 1, 20, 0},    // 20 tiles each
                                           TurnCycleCase{0, 9, 0, 19, 0},    // the computer opens from position 0
                                           TurnCycleCase{1, 5, 1, 12, 7}));  // 25 cells fill first

}  // namespace
