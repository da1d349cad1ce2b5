/*
 * Each branch checks the value before its first write, so a refusal leaves the game state as it
 * was. Where a setting has a counterpart in the match or position, both are written together.
 */
#include "screens/settings_control.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "startup/settings.h"
#include "screen/game.h"

namespace {
// Equality with the floor turns away fractions and NaN, so the later cast to int is exact: for 5
// to 15, 7.5 and 16 fail and 15 passes.
bool whole_in(double v, int lo, int hi) { return v == std::floor(v) && v >= lo && v <= hi; }
}  // namespace

bool apply_setting(Game& g, const std::string& name, double value) {
  GameState& s = g.state;
  if (name == "ns") {
    if (!whole_in(value, 5, 15)) return false;
    s.position.board.cells_per_side = static_cast<int>(value);
  } else if (name == "difficulty_set") {
    if (!whole_in(value, 1, 10)) return false;
    s.settings.chosen_level = static_cast<int>(value);
    s.match.difficulty = s.settings.chosen_level;
  } else if (name == "set_defense") {
    // The match is exact: a value merely near a listed weight is refused.
    if (std::find(kDefenseWeights.begin(), kDefenseWeights.end(), value) == kDefenseWeights.end()) return false;
    s.settings.chosen_strategy_weight = value;
    s.match.defense = value;
  } else if (name == "tl_set") {
    if (std::find(kMatchTileCounts.begin(), kMatchTileCounts.end(), value) == kMatchTileCounts.end()) return false;
    s.settings.tiles_per_side = static_cast<int>(value);
    s.position.tiles_left = s.settings.tiles_per_side;
  } else if (name == "go_first" || name == "score_2_letter_words") {
    if (value != 0 && value != 1) return false;
    (name == "go_first" ? s.settings.go_first : s.settings.score_2_letter_words) = static_cast<int>(value);
  } else if (name == "vol") {
    if (value != 0 && value != 1) return false;
    s.settings.volume = value;
    g.engine.set_master_volume(value);
  } else {
    return false;
  }
  return true;
}
