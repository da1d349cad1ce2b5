#include "engine/sdl/ttf_fonts.h"

#include <array>
#include <string>

#include "engine/fonts.h"

namespace eng {

TTF_Font* ttf_font(Font f) {
  const std::lock_guard<std::mutex> lock(font_library_mutex());
  static std::array<TTF_Font*, 3> fonts{};
  static std::array<bool, 3> tried{};
  const auto i = static_cast<std::size_t>(f);
  if (tried[i]) return fonts[i];
  tried[i] = true;
  // Our own count on the library, never given back, keeps it open for these
  // fonts even when another user of SDL_ttf quits its share.
  static const bool started = TTF_Init() == 0;
  if (!started) return nullptr;
  const std::string path = font_path();
  if (path.empty()) return nullptr;
  fonts[i] = TTF_OpenFont(path.c_str(), static_cast<int>(font_size(f)));
  return fonts[i];
}

}  // namespace eng
