// Screenshots drawn in software: pictures, rectangles and text land where the
// draw list puts them, at the size asked for.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/font_metrics.h"
#include "engine/fonts.h"
#include "engine/sdl/list_renderer.h"
#include "engine/sdl/software_raster.h"

namespace {

using eng::bgr;

struct Rgb {
  int r, g, b;
};

// A PNG read back, freed with the test.
struct Png {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s{nullptr, SDL_FreeSurface};
  explicit Png(const std::string& path) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
      s.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(raw);
    }
  }
  Rgb at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
};

std::string temp_png(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string("flipword_raster_") + name + "_" + std::to_string(getpid()) + ".png")).string();
}

// A solid white picture of w x h, origin as given (negative: centre).
eng::PictureDef white_picture(int w, int h, double ox, double oy) {
  eng::PictureDef def;
  def.name = "white";
  eng::Image img(w, h);
  std::fill(img.rgba.begin(), img.rgba.end(), 255);
  def.frames.push_back(img);
  def.origin_x = ox;
  def.origin_y = oy;
  return def;
}

void expect_near(Rgb got, Rgb want, const std::string& where) {
  EXPECT_NEAR(got.r, want.r, 12) << where;
  EXPECT_NEAR(got.g, want.g, 12) << where;
  EXPECT_NEAR(got.b, want.b, 12) << where;
}

TEST(SoftwareRaster, ShapesAndPicturesLandWhereTheListPutsThem) {
  const eng::PictureDef centred = white_picture(10, 10, -1, -1);
  const eng::PictureDef bar = white_picture(20, 10, 0, 5);  // origin at its left end's middle
  eng::PictureDef sparse = white_picture(5, 5, -1, -1);  // 10 units square, stored at half the pixels
  sparse.width = sparse.height = 10;
  const eng::PictureLookup lookup = [&](eng::PictureId id) -> const eng::PictureDef* {
    return id == 1 ? &centred : id == 2 ? &bar : id == 3 ? &sparse : nullptr;
  };

  eng::DrawList list;  // 1080 x 1920 design units onto 108 x 192 pixels: a tenth
  list.background = eng::kWhite;
  list.add(eng::RectCmd{100, 100, 400, 300, bgr(255, 0, 0), 1});
  list.add(eng::RectCmd{600, 100, 900, 300, bgr(255, 0, 0), 0.5});
  eng::SpriteCmd green;  // 100 design units square around (300, 700), tinted green
  green.picture = 1;
  green.x = 300;
  green.y = 700;
  green.xscale = green.yscale = 10;
  green.blend = bgr(0, 255, 0);
  list.add(green);
  eng::SpriteCmd up;  // a bar from (700, 1200), turned a quarter counter-clockwise: it points up
  up.picture = 2;
  up.x = 700;
  up.y = 1200;
  up.xscale = up.yscale = 10;
  up.angle = 90;
  up.blend = bgr(0, 0, 255);
  list.add(up);
  eng::SpriteCmd stretched = green;  // covers its size in picture units, as the green one does
  stretched.picture = 3;
  stretched.y = 1500;
  stretched.blend = bgr(255, 0, 255);
  list.add(stretched);
  eng::SpriteCmd unknown;  // a picture never uploaded draws nothing
  unknown.picture = 7;
  unknown.x = 540;
  unknown.y = 1700;
  list.add(unknown);

  const std::string path = temp_png("shapes");
  ASSERT_TRUE(eng::write_png_of(list, lookup, 108, 192, path));
  Png png(path);
  ASSERT_TRUE(png.s);
  EXPECT_EQ(png.s->w, 108);
  EXPECT_EQ(png.s->h, 192);

  struct Probe {
    const char* what;
    int x, y;
    Rgb want;
  } probes[] = {
      {"red rectangle", 25, 20, {255, 0, 0}},
      {"half-clear red rectangle", 75, 20, {255, 128, 128}},
      {"green picture's centre", 30, 70, {0, 255, 0}},
      {"green picture's corner", 26, 66, {0, 255, 0}},
      {"beside the green picture", 37, 70, {255, 255, 255}},
      {"stretched picture's centre", 30, 150, {255, 0, 255}},
      {"stretched picture's corner", 26, 146, {255, 0, 255}},
      {"beside the stretched picture", 37, 150, {255, 255, 255}},
      {"turned bar above its origin", 70, 105, {0, 0, 255}},
      {"below the turned bar's origin", 70, 135, {255, 255, 255}},
      {"right of the turned bar's origin", 85, 120, {255, 255, 255}},
      {"where the unknown picture would be", 54, 170, {255, 255, 255}},
  };
  for (const Probe& p : probes) expect_near(png.at(p.x, p.y), p.want, p.what);
  std::filesystem::remove(path);
}

TEST(SoftwareRaster, TextDrawsInkInsideItsRectangleOnly) {
  eng::FontMetricsCache metrics;
  if (!metrics.has_font()) GTEST_SKIP() << "no font installed";
  eng::TextCmd t;
  t.text = "Tiles Left ";
  t.font = eng::Font::Cartoon65;
  t.x = 100;
  t.y = 200;
  t.width = metrics.text_width(t.font, t.text);
  t.height = metrics.font_height(t.font);
  t.colour = eng::kBlack;
  eng::DrawList list;
  list.add(t);

  const std::string path = temp_png("text");
  ASSERT_TRUE(eng::write_png_of(list, nullptr, 540, 960, path));  // half scale
  Png png(path);
  ASSERT_TRUE(png.s);
  int inside = 0, outside = 0;
  for (int y = 0; y < png.s->h; ++y)
    for (int x = 0; x < png.s->w; ++x) {
      if (png.at(x, y).r > 128) continue;
      const bool in = x >= 49 && x <= 51 + t.width / 2 && y >= 99 && y <= 101 + t.height / 2;
      ++(in ? inside : outside);
    }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
  std::filesystem::remove(path);
}

// The text cache is bounded by bytes, but never drops a line the frame just
// drew: a frame with more text than the bound draws every line and keeps
// them; the next frame lets go of those it no longer shows.
TEST(SoftwareRaster, TextCacheKeepsTheFramesLinesAndDropsTheRestPastItsBytes) {
  eng::FontMetricsCache metrics;
  if (!metrics.has_font()) GTEST_SKIP() << "no font installed";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(surface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer);
  const auto lines_at = [&](std::initializer_list<const char*> lines) {
    eng::DrawList list;
    int i = 0;
    for (const char* line : lines) {
      eng::TextCmd t;
      t.text = line;
      t.x = 100;
      t.y = 100 + 200.0 * i++;
      t.width = metrics.text_width(t.font, t.text);
      t.height = metrics.font_height(t.font);
      list.add(t);
    }
    return list;
  };
  {
    eng::ListRenderer drawer(renderer, nullptr, eng::FrameTextures::Whole, 1);  // a byte: less than any line
    drawer.draw(lines_at({"Menu", "Rules", "Undo", "Save"}));
    SDL_RenderFlush(renderer);
    EXPECT_EQ(drawer.cached_texts(), 4u);
    const char* const lines[] = {"Menu", "Rules", "Undo", "Save"};
    for (int i = 0; i < 4; ++i) {
      int ink = 0;
      const int top = 50 + 100 * i;
      for (int y = top; y < top + 25; ++y)
        for (int x = 50; x < 150; ++x)
          if (static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x * 4] < 128) ++ink;
      EXPECT_GT(ink, 20) << lines[i];
    }
    drawer.draw(lines_at({"Undo"}));
    EXPECT_EQ(drawer.cached_texts(), 1u);
    EXPECT_GT(drawer.cached_text_bytes(), 0u);
  }
  {
    eng::ListRenderer roomy(renderer, nullptr);  // the usual bound keeps a screen's lines for later
    roomy.draw(lines_at({"Menu", "Rules", "Undo", "Save"}));
    roomy.draw(lines_at({"Undo"}));
    EXPECT_EQ(roomy.cached_texts(), 4u);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// A picture of many frames that paints each when first shown (the letters):
// only the frames drawn are painted, each once however often it is drawn, and
// they land as a stored frame would.
TEST(SoftwareRaster, APicturePaintingItsFramesPaintsOnlyThoseShownOnce) {
  std::vector<std::size_t> painted;
  eng::PictureDef letters;
  letters.name = "letters";
  eng::Image sized;
  sized.width = sized.height = 10;
  letters.frames.assign(5, sized);
  letters.draw_frame = [&painted](std::size_t i) {
    painted.push_back(i);
    eng::Image frame(10, 10);
    std::fill(frame.rgba.begin(), frame.rgba.end(), 255);
    return frame;
  };
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(surface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer);
  eng::DrawList list;
  list.background = eng::kWhite;
  for (int frame : {3, 1, 3}) {
    eng::SpriteCmd s;
    s.picture = 1;
    s.frame = frame;
    s.x = 300 + 200.0 * frame;
    s.y = 700;
    s.xscale = s.yscale = 10;
    s.blend = bgr(0, 0, 255);
    list.add(s);
  }
  {
    eng::ListRenderer drawer(renderer, [&](eng::PictureId id) { return id == 1 ? &letters : nullptr; });
    drawer.draw(list);
    drawer.draw(list);
    SDL_RenderFlush(renderer);
    EXPECT_EQ(painted, (std::vector<std::size_t>{3, 1}));
    ASSERT_NE(drawer.made_frames(1), nullptr);
    EXPECT_EQ(*drawer.made_frames(1), (std::vector<bool>{false, true, false, true, false}));
  }
  const auto blue_at = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return p[0] < 40 && p[2] > 200;
  };
  EXPECT_TRUE(blue_at(50, 70));   // frame 1 around (500, 700)
  EXPECT_TRUE(blue_at(90, 70));   // frame 3 around (900, 700)
  EXPECT_FALSE(blue_at(70, 70));  // frame 2 is not in the list
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// A window keeps the frames a picture can give again lean: at half their
// pixels while drawn at half their size or less, sharp again as soon as drawn
// larger, and let go of once not drawn for a few draws; a picture that came
// with its pixels keeps its textures.
TEST(SoftwareRaster, ALeanWindowPaintsAFrameAgainOnlyForItsSizeOrAfterLettingGo) {
  int paints = 0;
  eng::PictureDef tile;
  tile.name = "tile";
  eng::Image sized;
  sized.width = sized.height = 40;
  tile.frames.assign(2, sized);
  tile.draw_frame = [&paints](std::size_t) {
    ++paints;
    eng::Image frame(40, 40);
    std::fill(frame.rgba.begin(), frame.rgba.end(), 255);
    return frame;
  };
  eng::PictureDef stored;
  stored.name = "stored";
  stored.frames.assign(2, eng::Image(40, 40));
  std::fill(stored.frames[0].rgba.begin(), stored.frames[0].rgba.end(), 255);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(surface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer);
  // The view is 1080 wide on 108 pixels: a scale of 10 draws the 40-pixel frame 40 pixels wide.
  const auto drawn_at = [](std::vector<double> scales) {
    eng::DrawList list;
    for (double scale : scales) {
      eng::SpriteCmd s;
      s.picture = scale > 0 ? 1 : 2;
      s.x = 500;
      s.y = 900;
      s.xscale = s.yscale = std::abs(scale);
      list.add(s);
    }
    return list;
  };
  eng::ListRenderer drawer(
      renderer, [&](eng::PictureId id) { return id == 1 ? &tile : id == 2 ? &stored : nullptr; },
      eng::FrameTextures::Lean);
  const std::vector<bool> first_only{true, false};
  drawer.draw(drawn_at({4, -4}));  // 16 pixels: half its pixels will do
  EXPECT_EQ(paints, 1);
  drawer.draw(drawn_at({10, 4}));  // full size at once, the small one drawn from it too
  EXPECT_EQ(paints, 2);
  for (int i = 0; i < 4; ++i) drawer.draw(drawn_at({4, -4}));
  EXPECT_EQ(paints, 2);  // sharp for a few draws more
  for (int i = 0; i < 4; ++i) drawer.draw(drawn_at({4, -4}));
  EXPECT_EQ(paints, 3);  // then at half its pixels again, and kept so
  ASSERT_NE(drawer.made_frames(1), nullptr);
  EXPECT_EQ(*drawer.made_frames(1), first_only);
  for (int i = 0; i < 5; ++i) drawer.draw(drawn_at({}));
  EXPECT_EQ(*drawer.made_frames(1), (std::vector<bool>{false, false}));  // let go of
  ASSERT_NE(drawer.made_frames(2), nullptr);
  EXPECT_EQ(*drawer.made_frames(2), (std::vector<bool>{true, true}));    // kept
  drawer.draw(drawn_at({4}));
  EXPECT_EQ(paints, 4);
  EXPECT_EQ(*drawer.made_frames(1), first_only);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(SoftwareRaster, ReportsAFileItCannotWrite) {
  eng::DrawList list;
  EXPECT_FALSE(eng::write_png_of(list, nullptr, 10, 10, "/nonexistent-folder/x.png"));
  EXPECT_FALSE(eng::write_png_of(list, nullptr, 0, 10, temp_png("empty")));
}

}  // namespace
