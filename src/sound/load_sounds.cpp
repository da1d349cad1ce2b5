/*
 * Registers each name with a maker that holds its index by value, outliving the loop.
 */
#include "sound/load_sounds.h"

#include "engine/engine.h"

void load_sounds(eng::Engine& engine) {
  const std::vector<std::string>& names = game_sound_names();
  for (std::size_t i = 0; i < names.size(); ++i)
    engine.add_sound(names[i], [i] { return make_game_sound(i); });
}
