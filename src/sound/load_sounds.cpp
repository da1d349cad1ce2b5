#include "sound/load_sounds.h"

#include "engine/engine.h"

void load_sounds(eng::Engine& engine) {
  for (const auto& [name, clip] : game_sounds()) engine.add_sound(name, clip);
}
