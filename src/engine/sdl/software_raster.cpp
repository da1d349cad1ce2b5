#include "engine/sdl/software_raster.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include "engine/sdl/list_renderer.h"

namespace eng {

bool write_png_of(const DrawList& list, const PictureLookup& pictures, int w, int h, const std::string& path) {
  if (w <= 0 || h <= 0 || path.empty()) return false;
  // A software renderer on a plain surface needs no video subsystem.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  bool ok = false;
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      ListRenderer drawer(renderer, pictures);
      drawer.draw(list);
      SDL_RenderFlush(renderer);
    }
#ifdef __EMSCRIPTEN__
    ok = false;  // the browser build has no file to write a screenshot to, nor SDL_image
#else
    ok = IMG_SavePNG(surface, path.c_str()) == 0;
#endif
    SDL_DestroyRenderer(renderer);
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace eng
