#pragma once
// Where the game's font lives: Comic Neue Bold shipped beside the executable (the browser build packs
// it), else the system's Comic Neue Bold, DejaVu Sans Bold or another bold sans-serif font, found
// through fontconfig.
#include <mutex>
#include <string>

#include "engine/types.h"

namespace eng {

// Remembers the executable's folder so that fonts shipped beside it are found first.
void set_executable_dir(const std::string& dir);
const std::string& executable_dir();
// The font file to use; empty when no font can be found.
std::string font_path();
// Why the game cannot draw its texts, in one line; empty when the font opens.
std::string font_problem();
// Held around every use of SDL_ttf: pictures are drawn with it on other threads
// while the engine's thread measures and renders text.
std::mutex& font_library_mutex();

}  // namespace eng
