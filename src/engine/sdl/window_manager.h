#pragma once
// Whether a window manager looks after the game's window. On a bare X server
// (a kiosk, a virtual display) nobody acts on SDL's full-screen request: SDL
// then believes the window covers the screen while it keeps its old size, and
// the game would draw a cropped corner of itself.
#include <SDL.h>

namespace eng {

// False only on X11 when no window manager has announced itself on the screen.
bool has_window_manager(SDL_Window* window);

}  // namespace eng
