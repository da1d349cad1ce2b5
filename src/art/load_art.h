#pragma once
// The game's pictures, all drawn procedurally at start-up (no image files).
#include <vector>

#include "engine/types.h"

namespace eng {
class Engine;
}

// Every picture of the game, drawn once per process on first use and kept.
const std::vector<eng::PictureDef>& game_pictures();

// Registers every picture with the engine (drawing them first if this is the first call).
void load_art(eng::Engine& engine);
