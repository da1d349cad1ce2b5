/*
 * Copies the path SDL allocates into a string and frees it; null gives an empty string.
 */
#include "engine/storage.h"

#include <SDL.h>

namespace eng {
std::string private_storage_dir(const char* organisation, const char* application) {
  char* path = SDL_GetPrefPath(organisation, application);
  if (!path) return {};
  std::string dir(path);
  SDL_free(path);
  return dir;
}
}  // namespace eng
