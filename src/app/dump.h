#pragma once
// The game's state as JSON, for the script runner's dumps and for bug reports.
#include <nlohmann/json.hpp>

class Game;

// Scalar globals under their own names, the grids as lists of rows (row 0
// first), the lists, the live elements, the texts of the last frame and the
// sounds started since the previous dump (which this call takes).
nlohmann::json dump_state(Game& g);
