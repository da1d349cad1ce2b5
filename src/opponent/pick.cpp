#include "opponent/pick.h"

#include "opponent/comp_choice.h"
#include "opponent/comp_rating.h"
#include "startup/game_state.h"

ComputerMove take_computer_turn(GameState& s) {
  // The computer went first, so its share of tiles ran out with the player's.
  if (s.position.tiles_left == 0 && s.settings.go_first == 0) {
    return ComputerMove{.match_over = true};
  }
  if (board_full(s.position.board)) {
    return ComputerMove{.match_over = true};
  }
  // The computer's deck is read at the turn counter without moving it.
  const Deck& d = s.position.deck;
  const int i = d.computer_deck[deck_position(d.turn_number)];
  AiState& ai = s.ai;
  ai.completter[1] = d.tile_faces[static_cast<std::size_t>(i)];
  ai.completter[2] = d.tile_faces[static_cast<std::size_t>(i) + 1];
  return play_computer_tile(s, ai.completter[1], ai.completter[2]);
}

ComputerMove play_computer_tile(GameState& s, char face1, char face2) {
  s.ai.completter[1] = face1;
  s.ai.completter[2] = face2;
  apply_move_adjustments(s);
  evaluate_board(s);
  return choose_and_place(s);
}
