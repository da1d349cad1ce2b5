#pragma once
// The game's sounds, all synthesised (no sound files), each when first needed.
// Nothing here keeps a clip: the sound device keeps its own copy, in its own
// format (the music alone is two minutes long).
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace eng {
class Engine;
}

using NamedSound = std::pair<std::string, eng::SoundClip>;

// The names of the game's sounds, known without synthesising them.
const std::vector<std::string>& game_sound_names();

// One sound of the game, by its place in game_sound_names(), synthesised afresh.
eng::SoundClip make_game_sound(std::size_t index);
// Every sound of the game, synthesised afresh, in the order of their names.
std::vector<NamedSound> make_game_sounds();

// Registers every sound with the engine; each is synthesised when first played,
// or ahead of that in the background.
void load_sounds(eng::Engine& engine);
