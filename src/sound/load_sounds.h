#pragma once
// The game's sounds, all synthesised at start-up (no sound files).
#include <string>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace eng {
class Engine;
}

using NamedSound = std::pair<std::string, eng::SoundClip>;

// Every sound of the game, synthesised once per process on first use and kept.
const std::vector<NamedSound>& game_sounds();

// Registers every sound with the engine (synthesising them first if this is the first call).
void load_sounds(eng::Engine& engine);
