#pragma once
// Whether the tiles drawn on the board agree with the board in a state dump:
// every letter on the board has exactly one tile drawn on its cell, with its
// owner's picture and showing that letter, and every drawn tile stands on a
// cell that holds its letter. A reply still arriving counts as drawn.
#include <nlohmann/json.hpp>
#include <string>

// Empty when they agree; otherwise what is wrong, naming the cell.
std::string drawn_tiles_mismatch(const nlohmann::json& dump);
