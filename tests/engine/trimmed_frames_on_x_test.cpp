// A window's renderer (OpenGL on an X display; Mesa's software rasteriser
// where there is no graphics card) draws a picture frame from the texture of
// its visible part exactly as from the whole frame: upright, mirrored, turned,
// shrunk, enlarged, faded and added, the part in the middle of its frame or
// running off its edge. Run under xvfb-run with the other window tests;
// skipped where there is no X display or only SDL's software renderer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/list_renderer.h"

namespace {

// A soft-edged mark around (cx, cy) in a large frame whose clear pixels carry stray colours.
eng::Image marked(double cx, double cy, double radius, unsigned seed) {
  eng::Image img(64, 48);
  std::mt19937 noise(seed);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = static_cast<std::uint8_t>(noise());
    img.rgba[i + 1] = static_cast<std::uint8_t>(noise());
    img.rgba[i + 2] = static_cast<std::uint8_t>(noise());
  }
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const double d = std::hypot(x - cx, (y - cy) * 1.4);
      const double a = std::clamp(radius - d, 0.0, 1.0);
      if (a <= 0) continue;
      std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * 64 + x) * 4];
      p[0] = static_cast<std::uint8_t>(40 + 3 * x);
      p[1] = static_cast<std::uint8_t>(200 - 3 * y);
      p[2] = 90;
      p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
  return img;
}

// A picture of one frame; and one of three: a mark in the middle, one running
// off the frame's top left corner, and a clear frame.
eng::PictureDef marked_frame() {
  eng::PictureDef def;
  def.name = "mark";
  def.frames.push_back(marked(30.5, 20.5, 9, 7));
  return def;
}
eng::PictureDef marked_frames() {
  eng::PictureDef def;
  def.name = "marks";
  def.frames = {marked(40.5, 30.5, 8, 8), marked(4.5, 3.5, 14, 9), marked(0, 0, 0, 10)};
  return def;
}

eng::DrawList scene() {
  eng::DrawList list;
  list.view_width = 240;
  list.background = eng::bgr(230, 220, 200);
  struct Place {
    int picture, frame;
    double x, y, xs, ys, angle, alpha;
    bool additive;
  } places[] = {{1, 0, 40.3, 30.7, 1.7, 1.7, 0, 1, false},      {2, 0, 150.6, 40.2, -2.3, 1.9, 0, 0.8, false},
                {1, 0, 60.2, 130.9, 0.6, -0.7, 0, 1, false},    {2, 1, 160.4, 140.1, 1.3, 1.1, 33, 1, false},
                {1, 0, 70.8, 200.5, -1.1, 1.4, -71, 0.6, false}, {2, 2, 170.1, 205.3, 1.5, 1.5, 12, 1, true},
                {2, 1, 120.4, 100.6, 2.2, -1.6, 0, 1, false},   {2, 0, 200.2, 90.3, 0.7, 0.7, 0, 1, true}};
  for (const Place& p : places) {
    eng::SpriteCmd s;
    s.picture = p.picture;
    s.frame = p.frame;
    s.x = p.x;
    s.y = p.y;
    s.xscale = p.xs;
    s.yscale = p.ys;
    s.angle = p.angle;
    s.alpha = p.alpha;
    s.additive = p.additive;
    list.add(s);
  }
  return list;
}

TEST(WindowOnXDrawing, AFrameDrawnFromItsVisiblePartLooksAsTheWholeFrame) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
  // SDL's own choice of renderer, whatever another test asked for before.
  const char* asked = std::getenv("SDL_RENDER_DRIVER");
  const std::string renderer_asked = asked ? asked : "";
  unsetenv("SDL_RENDER_DRIVER");
  struct Restore {
    const std::string& value;
    ~Restore() {
      if (!value.empty()) SDL_setenv("SDL_RENDER_DRIVER", value.c_str(), 1);
    }
  } restore{renderer_asked};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no X window: " << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("trimmed", 0, 0, 240, 240, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_RendererInfo info{};
  if (renderer) SDL_GetRendererInfo(renderer, &info);
  if (!renderer || std::strcmp(info.name, "software") == 0) {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GTEST_SKIP() << "no accelerated renderer";
  }
  const eng::PictureDef mark = marked_frame(), marks = marked_frames();
  const eng::DrawList list = scene();
  const auto drawn_with = [&](eng::FrameTextures textures) {
    std::vector<Uint8> pixels(240 * 240 * 4);
    eng::ListRenderer drawer(
        renderer, [&](eng::PictureId id) { return id == 1 ? &mark : id == 2 ? &marks : nullptr; }, textures);
    drawer.draw(list);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 240 * 4);
    return pixels;
  };
  const std::vector<Uint8> whole = drawn_with(eng::FrameTextures::Whole);
  const std::vector<Uint8> part = drawn_with(eng::FrameTextures::VisiblePart);
  int differing = 0, largest = 0, marked = 0;
  const int bg[3] = {230, 220, 200};
  for (std::size_t i = 0; i < whole.size(); i += 4) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(whole[i + c] - part[i + c]));
    differing += d > 0;
    largest = std::max(largest, d);
    marked += std::abs(whole[i] - bg[0]) + std::abs(whole[i + 1] - bg[1]) + std::abs(whole[i + 2] - bg[2]) > 30;
  }
  EXPECT_GT(marked, 1000);  // the marks are there to compare
  // A float's last bit in the texture's coordinates may move a shade by one step.
  EXPECT_LE(largest, 1);
  EXPECT_LT(differing, 40);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

}  // namespace
