#include "screen/game.h"

void ScreenRefs::clear_undo_records() {
  gs_bigflip.fill(0); gs_blackletter.fill(0);
  gs_p_tile_inst.fill(0); gs_p_letter_inst.fill(0);
  gs_c_tile_inst.fill(0); gs_c_letter_inst.fill(0);
}

Game::Game(eng::Engine& e, GameState& s, GameOptions o) : engine(e), state(s), options(std::move(o)) {}
