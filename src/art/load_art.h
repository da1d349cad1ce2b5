#pragma once
// The game's pictures, all drawn procedurally (no image files): each at the
// resolution the display needs, when first needed, once per process.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/types.h"

namespace eng {
class Engine;
}

// The pixels a display of this width gives one design unit (the view is 1080 units wide).
float display_resolution(int display_width);

// The names of the game's pictures, in the order of game_picture's index.
const std::vector<std::string>& game_picture_names();

// One picture of the game for a display of the given resolution: drawn at
// the first call, shared after while anyone holds it (until forgotten, below),
// drawn again once nobody does. Safe to call from any thread.
std::shared_ptr<const eng::PictureDef> game_picture(std::size_t index, float display_resolution);
// Lets go of the pictures drawn for every other resolution: each is freed once
// nothing else holds it.
void forget_game_pictures_except(float display_resolution);

// Registers every picture with the engine, for the engine's display; each is
// drawn when first needed, or ahead of that in the background. A display that
// grows (a window made wider) gets them drawn again for its new size.
void load_art(eng::Engine& engine);
