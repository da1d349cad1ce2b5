/*
 * Forgets the undo records' element ids and ties the game together.
 */
#include "screen/game.h"

void ScreenRefs::clear_undo_records() {
  undo_hand_tile.fill(0); undo_hand_letter.fill(0);
  undo_player_tile.fill(0); undo_player_letter.fill(0);
  undo_comp_tile.fill(0); undo_comp_letter.fill(0);
}

// Engine and state are kept by reference, so both must outlive the game.
Game::Game(eng::Engine& e, GameState& s, GameOptions o) : engine(e), state(s), options(std::move(o)) {}
