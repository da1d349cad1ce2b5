#include "startup/defaults.h"

#include "startup/game_state.h"

void set_global_defaults(GameState& s) {
  s.settings = Settings{};
  s.match = MatchRules{};
  s.screen = ScreenState{};
  s.match.difficulty = s.settings.difficulty_set;
  s.match.defense = s.settings.set_defense;
  s.position.tiles_left = s.settings.tl_set;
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
