#include "opponent/pick.h"

#include "board/position.h"
#include "opponent/ai_state.h"
#include "opponent/comp_choice.h"
#include "opponent/comp_rating.h"
#include "opponent/computer_turn.h"

ComputerMove take_computer_turn(const ComputerTurn& turn) {
  // The computer went first, so its share of tiles ran out with the player's.
  if (turn.position.tiles_left == 0 && turn.settings.go_first == 0) {
    return ComputerMove{.match_over = true};
  }
  if (board_full(turn.position.board)) {
    return ComputerMove{.match_over = true};
  }
  // The computer's deck is read at the turn counter without moving it.
  const Deck& d = turn.position.deck;
  const int i = d.computer_deck[deck_position(d.turn_number)];
  AiState& ai = turn.ai;
  ai.tile.front = d.tile_faces[static_cast<std::size_t>(i)];
  ai.tile.back = d.tile_faces[static_cast<std::size_t>(i) + 1];
  return play_computer_tile(turn, ai.tile.front, ai.tile.back);
}

ComputerMove play_computer_tile(const ComputerTurn& turn, char face1, char face2) {
  turn.ai.tile.front = face1;
  turn.ai.tile.back = face2;
  apply_move_adjustments(turn);
  evaluate_board(turn);
  return choose_and_place(turn);
}
