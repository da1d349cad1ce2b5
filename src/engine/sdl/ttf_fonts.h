#pragma once
// The game's fonts opened with SDL_ttf at their design sizes, for drawing text.
// Opened once on first use and kept for the program's life.
#include <SDL_ttf.h>

#include "engine/types.h"

namespace eng {

// The open font, or null when SDL_ttf or the font file is not available.
TTF_Font* ttf_font(Font f);

}  // namespace eng
