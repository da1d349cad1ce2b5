/*
 * Moves the match on to the player's next tile: the turn counter advances, the deck entry it
 * selects becomes the tile in hand, and the position is stored under that same number.
 */
#include "board/turn.h"

#include <cctype>

namespace {
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
}  // namespace

// The counter rises before the deck is read, so after build_decks sets it to 0 the first deal
// takes position 1, not 0.
void deal_next_letters(Deck& d) {
  d.turn_number += 1;
  deal_letters_of_turn(d, d.turn_number);
}

void deal_letters_of_turn(Deck& d, int turn) {
  d.current_tile = d.player_deck[deck_position(turn)];
  d.front_face = upper(d.tile_faces[static_cast<std::size_t>(d.current_tile)]);
  d.back_face = upper(d.tile_faces[static_cast<std::size_t>(d.current_tile) + 1]);
  d.face_up = d.front_face;
  d.face_up_picture = letter_frame(d.face_up);
}

void take_turn_snapshot(const Position& p, Snapshots& snap) {
  const int t = p.deck.turn_number;
  // A negative turn would become a huge index once converted to size_t.
  if (t < 0) return;
  const auto need = static_cast<std::size_t>(t) + 1;
  // Storage made by match set-up covers every turn; grow rather than write past it otherwise.
  if (snap.letters.size() < need) snap.letters.resize(need);
  if (snap.owners.size() < need) snap.owners.resize(need);
  if (snap.scores.size() < need) snap.scores.resize(need, 0.0);
  if (snap.comp_scores.size() < need) snap.comp_scores.resize(need, 0.0);
  if (snap.tiles_left.size() < need) snap.tiles_left.resize(need, 0);
  const auto i = static_cast<std::size_t>(t);
  snap.letters[i] = p.board.letters;
  snap.owners[i] = p.board.owners;
  snap.scores[i] = p.score;
  snap.comp_scores[i] = p.comp_score;
  snap.tiles_left[i] = p.tiles_left;
}

// The end is tested before anything changes, so a false return leaves turn, hand and snapshots as
// they were. tiles_left is not lowered here.
bool deal_next_tile(Position& p, Snapshots& snap) {
  if (board_full(p.board) || p.tiles_left < 1) return false;
  deal_next_letters(p.deck);
  // The board now includes the computer's reply: the position the player finds this turn.
  take_turn_snapshot(p, snap);
  return true;
}
