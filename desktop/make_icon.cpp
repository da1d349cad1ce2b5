// Writes the program's icon as PNG files, one per size: OUT_DIR/flipword-N.png.
// Run by the build, so the installed icons always match the game's art.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "art/icon_picture.h"
#include "engine/fonts.h"

namespace {

bool write_png(const eng::Image& image, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_icon OUT_DIR SIZE...\n");
    return 2;
  }
  // The icon's letter is drawn with the game's font: without one it would be a blank tile.
  if (const std::string problem = eng::font_problem(); !problem.empty()) {
    std::fprintf(stderr, "make_icon: cannot draw the icon: %s\n", problem.c_str());
    return 1;
  }
  const std::string out = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "make_icon: bad size %s\n", argv[i]);
      return 2;
    }
    const std::string path = out + "/flipword-" + std::to_string(size) + ".png";
    if (!write_png(art::icon_picture(size), path)) {
      std::fprintf(stderr, "make_icon: cannot write %s: %s\n", path.c_str(), SDL_GetError());
      return 1;
    }
  }
  return 0;
}
