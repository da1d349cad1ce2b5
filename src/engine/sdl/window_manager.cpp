#include "engine/sdl/window_manager.h"

#ifdef FLIPWORD_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace eng {
namespace {

// A check window of a manager that has gone names nothing any more: the error
// that asking it raises is expected, and must not end the program.
bool g_x_error = false;
int note_x_error(Display*, XErrorEvent*) {
  g_x_error = true;
  return 0;
}

// The window that a property of `owner` names, or None.
Window window_named_by(Display* display, Window owner, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  Window named = None;
  if (XGetWindowProperty(display, owner, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data) XFree(data);
  return named;
}

}  // namespace

bool has_window_manager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // A window manager following the desktop standard names its check window on
  // the root window, and the check window names itself.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Window root = DefaultRootWindow(display);
  XSync(display, False);
  g_x_error = false;
  const auto previous = XSetErrorHandler(note_x_error);
  const Window wm = window_named_by(display, root, check);
  const bool found = wm != None && window_named_by(display, wm, check) == wm;
  XSync(display, False);
  XSetErrorHandler(previous);
  return found && !g_x_error;
}

}  // namespace eng
#else
namespace eng {
bool has_window_manager(SDL_Window*) { return true; }
}  // namespace eng
#endif
