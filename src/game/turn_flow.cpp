/*
 * Carries a match from one dealt tile to the next. A placed player tile is scored first, then the
 * computer replies, then the next tile is dealt; either of the last two steps can end the match
 * instead. The steps share the state held in Game.
 */
#include "game/turn_flow.h"

#include "board/turn.h"
#include "board/ui/tile_in_hand.h"
#include "endgame/ui/end_game.h"
#include "opponent/pick.h"
#include "opponent/ui/comp_tile.h"
#include "scoring/boardcheck.h"
#include "scoring/ui/celebration.h"
#include "scoring/ui/score_panel.h"
#include "screen/game.h"
#include "screen/turn_driver.h"
#include "startup/word_scoring_of.h"
#include "store/ui/save_game.h"
#include "startup/computer_turn_of.h"

namespace {

class MatchTurns final : public TurnDriver {
 public:
  // The leading :: picks the free function; without it the override would call itself forever.
  void after_player_tile(Game& g, int c, int r) override { ::after_player_tile(g, c, r); }
  void deal_or_end(Game& g) override { ::deal_or_end(g); }
};

}  // namespace

TurnDriver& match_turns() {
  static MatchTurns turns;
  return turns;
}

void after_player_tile(Game& g, int c, int r) {
  GameState& s = g.state;
  s.check = score_player_tile(s.position, word_scoring_of(s), s.player, c, r);
  celebrate_player_move(g);
  create_counting_trigger(g);
  computer_turn(g);
  deal_or_end(g);
}

void computer_turn(Game& g) {
  const ComputerMove move = take_computer_turn(computer_turn_of(g.state));
  if (move.match_over)
    end_match(g);
  else if (move.placed)
    create_comp_tile(g, move.c, move.r);
}

void deal_or_end(Game& g) {
  // When no tile is dealt, the match ends and the screen flags below stay untouched.
  if (!deal_next_tile(g.state.position, g.state.snapshots)) {
    end_match(g);
    return;
  }
  ScreenState& m = g.state.screen;
  m.panel_up = 0;
  m.flying = 0;
  m.computer_thinking = 0;
  show_tile_in_hand(g);
}

void show_tile_in_hand(Game& g) {
  create_tile_in_hand(g);
  save_if_waiting(g);
}

void end_match(Game& g) {
  End_Game(g);
  refuse_waiting_save(g);
}
