#pragma once
// What the end of a match and the medals are given, from the game state.
#include "endgame/achievements.h"
#include "endgame/match_end.h"
#include "startup/game_state.h"

inline MedalBook medal_book_of(GameState& s) { return MedalBook{s.records, s.store, s.endgame}; }

inline MatchEnd match_end_of(GameState& s) {
  return MatchEnd{s.position, s.snapshots, s.match.already_ended, medal_book_of(s),
                  s.rng, s.settings.tiles_per_side, s.display.is_tablet == 1};
}
