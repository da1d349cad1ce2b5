#pragma once
// The program's icon for desktop launchers, drawn from the game's own tile art.
#include "engine/types.h"

namespace art {

// The player's tile at rest showing an F, filling a transparent square of
// `size` pixels a side.
eng::Image icon_picture(int size);

}  // namespace art
