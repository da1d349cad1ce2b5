/*
 * Writes the error to stderr before opening the box, because the box blocks until it is dismissed.
 */
#include "engine/message_box.h"

#include <SDL.h>

#include <cstdio>

namespace eng {
void show_error(const std::string& title, const std::string& message, bool with_window) {
  std::fprintf(stderr, "flipword: %s\n", message.c_str());
  if (with_window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}
}  // namespace eng
