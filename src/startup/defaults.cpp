/*
 * Puts fresh values into the state, settings first because later lines copy from them.
 */
#include "startup/defaults.h"

#include "startup/game_state.h"

void set_global_defaults(GameState& s) {
  s.settings = Settings{};
  s.match = MatchRules{};
  s.screen = ScreenState{};
  // Copied only after both resets, since MatchRules{} would overwrite an earlier copy.
  s.match.difficulty = s.settings.chosen_level;
  s.match.defense = s.settings.chosen_strategy_weight;
  s.position.tiles_left = s.settings.tiles_per_side;
  s.ai = AiState{};
  s.check = PlayerCheck{};
  s.endgame = EndState{};
  s.player.reset();
  s.computer.reset();
  s.tables = TableSelection{};
  reset_board(s.position.board, 9);
  s.scratch.resize(9);
  reset_snapshots(s.snapshots);
}
