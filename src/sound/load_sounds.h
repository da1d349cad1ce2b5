#pragma once
// The game's sounds, all synthesised (no sound files): together, the first time one is needed.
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

// Their names, in the order of game_sounds(), known without synthesising them.
const std::vector<std::string>& game_sound_names();

// Registers every sound with the engine; they are synthesised when one is first
// played, or ahead of that in the background.
void load_sounds(eng::Engine& engine);
