/*
 * Gathers the position, rating grids, generator and move record with two levels: the one in force
 * from the match and the one chosen in the settings, which differ once a saved match is loaded.
 */
#pragma once
// The computer's move's parts, from the game state.
#include "opponent/computer_turn.h"
#include "startup/game_state.h"
#include "startup/word_scoring_of.h"

inline ComputerTurn computer_turn_of(GameState& s) {
  const Settings& set = s.settings;
  return ComputerTurn{s.position,
                      s.scratch,
                      s.ai,
                      s.rng,
                      s.computer,
                      s.match.difficulty,
                      s.match.defense,
                      s.tables,
                      ComputerSettings{set.chosen_level, set.chosen_strategy_weight, set.go_first},
                      word_scoring_of(s)};
}
