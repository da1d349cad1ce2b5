// The game's window on a bare X server, as in a kiosk or on a virtual display:
// no window manager resizes it, so the window must do so itself. Run under
// xvfb-run by its own test; skipped where there is no X display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/sdl/window_manager.h"
// Last: Xlib's macros (None, Success), which SDL_syswm.h brings too, would
// clash with the game's names.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

struct XGeometry {
  int w = 0, h = 0;
};

class WindowOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    std::string error;
    backend = eng::make_sdl_backend(100, 100, &error);
    if (!backend) GTEST_SKIP() << "no X window: " << error;
    for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    if (eng::has_window_manager(window)) GTEST_SKIP() << "a window manager runs here";
  }
  void TearDown() override {
    backend.reset();
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }

  // The window's size as the X server has it, once it has settled on `want`
  // (or after a second's wait for it).
  XGeometry settled_size(XGeometry want) {
    XGeometry got;
    for (int i = 0; i < 100; ++i) {
      backend->poll_events();
      XSync(info.info.x11.display, False);
      XWindowAttributes a;
      XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a);
      got = {a.width, a.height};
      if (got.w == want.w && got.h == want.h) break;
      SDL_Delay(10);
    }
    return got;
  }

  std::unique_ptr<eng::Backend> backend;
  SDL_Window* window = nullptr;
  SDL_SysWMinfo info{};
};

TEST_F(WindowOnX, FullScreenCoversTheWholeScreenAndComesBack) {
  // A window asked for smaller than the game can be read in is given its minimum.
  const XGeometry windowed = settled_size({360, 480});
  EXPECT_EQ(windowed.w, 360);
  EXPECT_EQ(windowed.h, 480);

  SDL_Rect screen;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
  backend->toggle_fullscreen();
  EXPECT_TRUE(backend->fullscreen());
  const XGeometry full = settled_size({screen.w, screen.h});
  EXPECT_EQ(full.w, screen.w);
  EXPECT_EQ(full.h, screen.h);
  int w = 0, h = 0;
  backend->display_size(w, h);  // what the game is drawn for is what is shown
  EXPECT_EQ(w, std::min(screen.w, screen.h * 3 / 4));
  EXPECT_EQ(h, screen.h);

  backend->toggle_fullscreen();
  EXPECT_FALSE(backend->fullscreen());
  const XGeometry back = settled_size(windowed);
  EXPECT_EQ(back.w, windowed.w);
  EXPECT_EQ(back.h, windowed.h);
}

TEST_F(WindowOnX, TheWindowCarriesItsOwnIcon) {
  eng::Image icon(16, 16);
  for (std::size_t i = 3; i < icon.rgba.size(); i += 4) icon.rgba[i] = 255;
  backend->set_icon(icon);
  Display* display = info.info.x11.display;
  XSync(display, False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False), 0, 2,
                               False, XA_CARDINAL, &type, &format, &count, &left, &data),
            Success);
  ASSERT_EQ(count, 2u);
  const auto* words = reinterpret_cast<const unsigned long*>(data);
  EXPECT_EQ(words[0], 16u);
  EXPECT_EQ(words[1], 16u);
  XFree(data);
}

}  // namespace
