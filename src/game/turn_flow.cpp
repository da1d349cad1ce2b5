#include "screen/game.h"

#include "board/ui/tile_in_hand.h"
#include "endgame/ui/end_game.h"
#include "opponent/ui/comp_tile.h"
#include "scoring/ui/celebration.h"
#include "store/ui/save_game.h"

void ScreenRefs::clear_undo_records() {
  gs_bigflip.fill(0); gs_blackletter.fill(0);
  gs_p_tile_inst.fill(0); gs_p_letter_inst.fill(0);
  gs_c_tile_inst.fill(0); gs_c_letter_inst.fill(0);
}

Game::Game(eng::Engine& e, GameState& s, GameOptions o) : engine(e), state(s), options(std::move(o)) {
  state.callouts = this;
}

void Game::Celebration_Routine() { ::Celebration_Routine(*this); }
void Game::End_Game() {
  ::End_Game(*this);
  refuse_waiting_save(*this);
}
void Game::comp_tile_placed(int c, int r) { create_comp_tile(*this, c, r); }
void Game::tile_dealt() {
  create_tile_in_hand(*this);
  save_if_waiting(*this);
}
