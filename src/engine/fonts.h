#pragma once
// Where the game's font lives: Comic Neue Bold (OpenType or TrueType), or DejaVu Sans Bold when it is
// missing, looked for beside the executable and in the system font folders.
#include <mutex>
#include <string>

#include "engine/types.h"

namespace eng {

// Remembers the executable's folder so that fonts shipped beside it are found first.
void set_executable_dir(const std::string& dir);
const std::string& executable_dir();
// The font file to use; empty when neither font can be found.
std::string font_path();
// Held around every use of SDL_ttf: pictures are drawn with it on other threads
// while the engine's thread measures and renders text.
std::mutex& font_library_mutex();

}  // namespace eng
