// A window's renderer (OpenGL on an X display; Mesa's software rasteriser
// where there is no graphics card) draws a picture frame from the texture of
// its visible part exactly as from the whole frame, and one drawn small from
// its visible part at half its pixels as from the whole frame halved: upright,
// mirrored, turned, shrunk, enlarged, faded and added, the part in the middle
// of its frame or running off its edge. Run under xvfb-run with the other window tests;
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

// The marks drawn at sizes `size` times those given.
eng::DrawList scene(double size) {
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
    s.xscale = p.xs * size;
    s.yscale = p.ys * size;
    s.angle = p.angle;
    s.alpha = p.alpha;
    s.additive = p.additive;
    list.add(s);
  }
  return list;
}

// A hidden window with SDL's own choice of accelerated renderer, whatever
// another test asked for before; none where there is no X display or only
// SDL's software renderer (`skipped` says why).
struct AcceleratedWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string skipped;
  AcceleratedWindow() {
    if (!std::getenv("DISPLAY")) {
      skipped = "no X display";
      return;
    }
    SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    renderer_asked = asked ? asked : "";
    unsetenv("SDL_RENDER_DRIVER");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      skipped = std::string("no X window: ") + SDL_GetError();
      return;
    }
    window = SDL_CreateWindow("trimmed", 0, 0, 240, 240, SDL_WINDOW_HIDDEN);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (renderer) SDL_GetRendererInfo(renderer, &info);
    if (!renderer || std::strcmp(info.name, "software") == 0) skipped = "no accelerated renderer";
  }
  ~AcceleratedWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!renderer_asked.empty()) SDL_setenv("SDL_RENDER_DRIVER", renderer_asked.c_str(), 1);
  }
  // The list drawn with pictures 1 and 2, read back.
  std::vector<Uint8> drawn(const eng::DrawList& list, const eng::PictureDef& one, const eng::PictureDef& two,
                           eng::FrameTextures textures) const {
    std::vector<Uint8> pixels(240 * 240 * 4);
    eng::ListRenderer drawer(
        renderer, [&](eng::PictureId id) { return id == 1 ? &one : id == 2 ? &two : nullptr; }, textures);
    drawer.draw(list);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 240 * 4);
    return pixels;
  }

 private:
  std::string renderer_asked;
};

struct Difference {
  int differing = 0, largest = 0, marked = 0;
  double mean_on_marks = 0;  // the mean of the largest channel difference over the marked pixels
};
Difference difference(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
  Difference d;
  const int bg[3] = {230, 220, 200};
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); i += 4) {
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[i + c] - b[i + c]));
    d.differing += most > 0;
    d.largest = std::max(d.largest, most);
    if (std::abs(a[i] - bg[0]) + std::abs(a[i + 1] - bg[1]) + std::abs(a[i + 2] - bg[2]) > 30) {
      ++d.marked;
      sum += most;
    }
  }
  d.mean_on_marks = d.marked ? sum / d.marked : 0;
  return d;
}

TEST(WindowOnXDrawing, AFrameDrawnFromItsVisiblePartLooksAsTheWholeFrame) {
  const AcceleratedWindow gl;
  if (!gl.skipped.empty()) GTEST_SKIP() << gl.skipped;
  const eng::PictureDef mark = marked_frame(), marks = marked_frames();
  const eng::DrawList list = scene(1);
  const Difference d = difference(gl.drawn(list, mark, marks, eng::FrameTextures::Whole),
                                  gl.drawn(list, mark, marks, eng::FrameTextures::Lean));
  EXPECT_GT(d.marked, 1000);  // the marks are there to compare
  // A float's last bit in the texture's coordinates may move a shade by one step.
  EXPECT_LE(d.largest, 1);
  EXPECT_LT(d.differing, 40);
}

// A frame at half its pixels, each the average of two by two weighted by opacity.
eng::Image halved(const eng::Image& img) {
  eng::Image half(img.width / 2, img.height / 2);
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x) {
      double sum[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(2 * y + k / 2) * img.width + 2 * x + k % 2) * 4];
        for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
        sum[3] += p[3];
      }
      if (sum[3] == 0) continue;
      std::uint8_t* o = &half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4];
      for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(std::lround(sum[c] / sum[3]));
      o[3] = static_cast<std::uint8_t>(std::lround(sum[3] / 4));
    }
  return half;
}

// A frame its picture paints when shown, drawn at half its size or less, is
// drawn from its visible part at half its pixels, where the whole frame halved
// would be: upright, mirrored, turned, faded and added, in the middle of its
// frame or running off its edge.
TEST(WindowOnXDrawing, AFrameDrawnSmallFromHalfItsPixelsLooksAsTheWholeFrameHalved) {
  const AcceleratedWindow gl;
  if (!gl.skipped.empty()) GTEST_SKIP() << gl.skipped;
  const auto painted_when_shown = [](eng::PictureDef def) {
    std::vector<eng::Image> frames = def.frames;
    for (eng::Image& f : def.frames) f.rgba.clear();
    def.draw_frame = [frames](std::size_t i) { return frames[i]; };
    return def;
  };
  const auto halved_whole = [](eng::PictureDef def) {
    def.width = def.frames[0].width;
    def.height = def.frames[0].height;
    for (eng::Image& f : def.frames) f = halved(f);
    return def;
  };
  const eng::DrawList list = scene(0.2);  // each at less than half its size
  const Difference d = difference(
      gl.drawn(list, halved_whole(marked_frame()), halved_whole(marked_frames()), eng::FrameTextures::Whole),
      gl.drawn(list, painted_when_shown(marked_frame()), painted_when_shown(marked_frames()),
               eng::FrameTextures::Lean));
  EXPECT_GT(d.marked, 100);
  EXPECT_LE(d.largest, 1);
  EXPECT_LT(d.differing, 20);
}

}  // namespace
