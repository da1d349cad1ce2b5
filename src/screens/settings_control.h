#pragma once
// Setting a menu setting the way its control does, for the menu and the script runner.
#include <string>

class Game;

// The settings by name: ns, difficulty_set, set_defense, tl_set, go_first,
// score_2_letter_words, vol. Each sets what its control sets (a skill level
// also sets the level in force, a strategy weight the weight in force, a tile
// count the tiles left, the sound the master volume). False for an unknown
// name or a value the control cannot choose; nothing changes then.
bool apply_setting(Game& g, const std::string& name, double value);
