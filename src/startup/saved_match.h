#pragma once
// The saved match, to and from the game state: the position with the level
// and strategy weight in force.
#include "startup/game_state.h"

// Saves the match in progress; whether the file was really written.
bool save_match(GameState& s);
// Resumes the saved match into the position (its grids built at the saved
// size) and the level in force; the score panel starts at the saved score.
void load_saved_match(GameState& s);
