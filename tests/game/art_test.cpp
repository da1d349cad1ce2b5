// The procedural pictures and sounds: every name the game uses is registered
// with its frames and size, the pictures are not blank and keep the two sides
// apart, and the sounds are clean.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "art/canvas.h"
#include "art/load_art.h"
#include "art/shapes.h"
#include "art/text_art.h"
#include "art/text_mask.h"
#include "engine/backend.h"
#include "engine/engine.h"
#include "game_fixture.h"
#include "sound/load_sounds.h"
#include "base/rng.h"
#include "support/sound_noting_backend.h"

namespace {

struct PictureCase {
  const char* name;
  int frames, width, height;
};

const PictureCase kPictures[] = {
    {"tile_body", 17, 600, 600},     {"player_letters", 26, 600, 600}, {"comp_tile", 1, 300, 300},
    {"comp_letters", 26, 300, 300},  {"cell", 1, 120, 120},            {"logo", 1, 600, 160},
    {"cloud", 1, 420, 220},          {"button", 1, 300, 110},          {"button_wide", 1, 560, 130},
    {"score_popup", 4, 180, 120},    {"comp_score_popup", 4, 180, 120},    {"particle_star", 1, 64, 64},     {"particle_flare", 1, 64, 64},
    {"particle_smoke", 1, 64, 64},   {"victory", 1, 900, 600},         {"medal", 3, 200, 200},
    {"checkbox", 2, 90, 90},         {"music_toggle", 2, 120, 120},    {"sound_toggle", 2, 120, 120},
    {"menu_tiles", 1, 700, 300},     {"panel", 1, 900, 700},           {"smoke_puff", 8, 200, 200},
    {"medal_face", 3, 200, 200},     {"padlock", 1, 120, 140},         {"flip_hint", 1, 640, 230},
    {"play_hint", 1, 640, 230},      {"score_hint", 1, 480, 330},
};

const char* const kSounds[] = {"Tileput", "flip",   "button", "tom",    "big_firework", "victor",      "score1",
                               "score2",  "score3", "score4", "score5", "comp_score1",  "comp_score2", "comp_score3",
                               "music"};

struct LoadedEngine {
  SoundNotingBackend backend{1080, 1920};
  Rng rng{1};
  eng::Engine engine{backend, rng};
  LoadedEngine() {
    load_art(engine);
    load_sounds(engine);
  }
  const eng::PictureDef& def(const std::string& name) const {
    const eng::PictureDef* d = engine.picture_def(engine.picture(name));
    if (!d) throw std::runtime_error("no picture " + name);
    return *d;
  }
};

LoadedEngine& loaded() {
  static LoadedEngine e;
  return e;
}

// Every sound, made once for these tests (the game keeps none of them).
const std::vector<NamedSound>& game_sounds() {
  static const std::vector<NamedSound> sounds = make_game_sounds();
  return sounds;
}

// The pixels of a frame, painted if the picture paints its frames when shown.
eng::Image frame_pixels(const eng::PictureDef& d, std::size_t i) {
  eng::Image drawn;
  return d.pixels(i, drawn);
}

const std::uint8_t* pixel(const eng::Image& im, int x, int y) {
  return &im.rgba[(static_cast<std::size_t>(y) * im.width + x) * 4];
}

double share_visible(const eng::Image& im) {
  std::size_t n = 0;
  for (std::size_t i = 3; i < im.rgba.size(); i += 4) n += im.rgba[i] > 8;
  return static_cast<double>(n) / (static_cast<double>(im.width) * im.height);
}

// The width of the columns holding any visible pixel.
int ink_width(const eng::Image& im) {
  int x0 = im.width, x1 = -1;
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x)
      if (pixel(im, x, y)[3] > 128) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
      }
  return x1 < x0 ? 0 : x1 - x0 + 1;
}

struct Colour {
  double r = 0, g = 0, b = 0;
};
// The average colour of the pixels that are nearly opaque.
Colour solid_average(const eng::Image& im) {
  Colour c;
  double n = 0;
  for (std::size_t i = 0; i < im.rgba.size(); i += 4)
    if (im.rgba[i + 3] > 240) {
      c.r += im.rgba[i];
      c.g += im.rgba[i + 1];
      c.b += im.rgba[i + 2];
      n += 1;
    }
  if (n > 0) c = {c.r / n / 255, c.g / n / 255, c.b / n / 255};
  return c;
}
Colour at_centre(const eng::Image& im, double fx, double fy) {
  const std::uint8_t* p = pixel(im, static_cast<int>(im.width * fx), static_cast<int>(im.height * fy));
  return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
}
double luminance(Colour c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double contrast(Colour a, Colour b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Art, EveryPictureIsRegisteredWithItsFramesAndSizeAndNoFrameIsBlank) {
  EXPECT_EQ(game_picture_names().size(), std::size(kPictures));
  for (const PictureCase& pc : kPictures) {
    SCOPED_TRACE(pc.name);
    const eng::PictureDef& d = loaded().def(pc.name);
    ASSERT_EQ(static_cast<int>(d.frames.size()), pc.frames);
    EXPECT_EQ(d.frame_width(), pc.width);  // in picture units, whatever the pixels
    EXPECT_EQ(d.frame_height(), pc.height);
    for (std::size_t i = 0; i < d.frames.size(); ++i) {
      const eng::Image im = frame_pixels(d, i);
      EXPECT_EQ(im.width, d.frames[0].width);
      EXPECT_EQ(im.height, d.frames[0].height);
      EXPECT_LE(im.width, pc.width);
      EXPECT_EQ(im.rgba.size(), static_cast<std::size_t>(im.width) * im.height * 4);
      EXPECT_GT(share_visible(im), 0.004);
    }
  }
}

// The index of a picture in game_picture's order.
std::size_t picture_index(const std::string& name) {
  const std::vector<std::string>& names = game_picture_names();
  return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The pixels a picture is drawn at: what the display needs at the largest size the game shows
// it, never more than the full-size picture.
TEST(Art, PicturesAreDrawnAtTheResolutionTheDisplayNeeds) {
  struct Case {
    const char* name;
    int display_width, pixels_wide, pixels_high;
  } cases[] = {
      {"button", 540, 150, 55},       {"button", 1080, 300, 110},  {"button", 2160, 300, 110},
      {"tile_body", 540, 150, 150},   {"tile_body", 1080, 300, 300}, {"comp_letters", 540, 150, 150},
      {"comp_letters", 1080, 300, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.display_width));
    const auto def = game_picture(picture_index(c.name), display_resolution(c.display_width));
    ASSERT_TRUE(def);
    EXPECT_EQ(def->frames.at(0).width, c.pixels_wide);
    EXPECT_EQ(def->frames.at(0).height, c.pixels_high);
    // Drawn once: the same picture again.
    EXPECT_EQ(game_picture(picture_index(c.name), display_resolution(c.display_width)), def);
  }
  // The engine is handed the one drawn picture, not a copy of it.
  EXPECT_EQ(&loaded().def("button"), game_picture(picture_index("button"), display_resolution(1080)).get());
}

TEST(Art, AWindowMadeWiderGetsItsPicturesDrawnForItsNewSize) {
  SoundNotingBackend backend{540, 960};
  Rng rng{1};
  eng::Engine engine{backend, rng};
  load_art(engine);
  const eng::PictureId button = engine.picture("button");
  engine.step_frame();
  ASSERT_NE(engine.picture_def(button), nullptr);
  EXPECT_EQ(engine.picture_def(button)->frames.at(0).width, 150);
  const std::weak_ptr<const eng::PictureDef> narrow = game_picture(picture_index("button"), display_resolution(540));
  backend.width = 1080;
  backend.height = 1920;
  engine.step_frame();
  EXPECT_EQ(engine.picture("button"), button);
  EXPECT_EQ(engine.picture_def(button)->frames.at(0).width, 300);
  EXPECT_EQ(engine.picture_def(button)->frame_width(), 300);
  // The picture drawn for the narrower window is let go once replaced: a window
  // dragged wider through many sizes does not keep a drawing for each.
  EXPECT_TRUE(narrow.expired());
  // Made narrower again, it keeps the sharper pictures.
  backend.width = 540;
  backend.height = 960;
  engine.step_frame();
  EXPECT_EQ(engine.picture_def(button)->frames.at(0).width, 300);
}

TEST(Art, EveryFrameOfAnAnimationOrSetDiffersFromTheNext) {
  for (const PictureCase& pc : kPictures) {
    if (pc.frames < 2) continue;
    SCOPED_TRACE(pc.name);
    const eng::PictureDef& d = loaded().def(pc.name);
    for (std::size_t i = 1; i < d.frames.size(); ++i)
      EXPECT_NE(frame_pixels(d, i).rgba, frame_pixels(d, i - 1).rgba) << i;
  }
}

// A large picture painted a band of rows at a time has the pixels of one
// painted on a single canvas: shapes, glows, rims, a turned canvas and a
// blurred, outlined label, each reaching across bands and past the edges.
TEST(Art, PaintingInBandsGivesThePixelsOfOneCanvas) {
  art::Canvas inset(60, 40);
  art::fill_flat(inset, inset.all(), [](float px, float py) { return art::circle(px, py, 30, 20, 18); },
                 art::rgb(20, 120, 200, 0.8f));
  const auto paint = [&](art::Canvas& c) {
    art::soft(c, c.all(), [](float px, float py) { return art::circle(px, py, 150, 130, 90); }, art::rgb(255, 200, 90, 0.6f),
              30);
    art::fill(c, {-20, 40, 260, 290}, [](float px, float py) { return art::rounded_box(px, py, 120, 160, 110, 100, 24); },
              [](float, float py, float) { return art::mix(art::rgb(250, 240, 220), art::rgb(200, 150, 90), py / 330); });
    art::rim(c, c.all(), [](float px, float py) { return art::rounded_box(px, py, 120, 160, 110, 100, 24); }, 5,
             [](float, float, float) { return art::rgb(90, 50, 20); });
    art::paint(c, {0, 95, 300, 105}, [](float px, float) { return art::rgb(0, 0, 0, px / 600); });
    c.draw_canvas_turned(inset, 200, 100, 1.7f, 0.6f, 0.9f);
    c.draw_canvas(inset, 250, 290);
    art::LabelStyle st;
    st.outline = art::rgb(120, 30, 40);
    st.outline_px = 4;
    st.shadow = art::rgb(60, 10, 20, 0.4f);
    st.shadow_dy = 5;
    st.shadow_blur = 3;
    st.angle = 0.2f;
    art::draw_label(c, "Banded!", 80, 150, 200, st);
  };
  art::fonts_begin();
  art::Canvas whole(300, 330);
  paint(whole);
  const eng::Image one = whole.to_image();
  const eng::Image banded = art::paint_in_bands(300, 330, paint);
  art::fonts_end();
  ASSERT_EQ(banded.width, 300);
  ASSERT_EQ(banded.height, 330);
  EXPECT_TRUE(one.rgba == banded.rgba);
  EXPECT_GT(std::count_if(one.rgba.begin(), one.rgba.end(), [](std::uint8_t v) { return v > 0; }), 100000);
}

TEST(Art, TheTileTurnsThroughEdgeOnAndComesBackToRest) {
  const eng::PictureDef& body = loaded().def("tile_body");
  std::vector<eng::Image> frames;
  for (std::size_t k = 0; k < body.frames.size(); ++k) frames.push_back(frame_pixels(body, k));
  EXPECT_EQ(frames[0].rgba, frames[16].rgba);
  const double units_per_pixel = body.frame_width() / frames[0].width;
  const int rest = ink_width(frames[0]);
  EXPECT_GT(rest * units_per_pixel, 400);
  EXPECT_LT(ink_width(frames[8]), rest / 6);  // edge-on: only the thickness shows
  EXPECT_GT(ink_width(frames[8]) * units_per_pixel, 10);
  for (int k = 1; k <= 7; ++k) EXPECT_LE(ink_width(frames[k]), ink_width(frames[k - 1])) << k;
  for (int k = 9; k <= 16; ++k) EXPECT_GE(ink_width(frames[k]), ink_width(frames[k - 1])) << k;
}

TEST(Art, TheTwoSidesLettersDifferClearlyAndReadOnTheirTiles) {
  const eng::Image player_tile = frame_pixels(loaded().def("tile_body"), 0);
  const eng::Image comp_tile = frame_pixels(loaded().def("comp_tile"), 0);
  for (int letter : {0, 12, 22}) {  // A, M, W
    SCOPED_TRACE(letter);
    const Colour mine = solid_average(frame_pixels(loaded().def("player_letters"), static_cast<std::size_t>(letter)));
    const Colour theirs = solid_average(frame_pixels(loaded().def("comp_letters"), static_cast<std::size_t>(letter)));
    EXPECT_GT(std::fabs(luminance(mine) - luminance(theirs)), 0.4);
    // Read on the face of their own tile (the face's middle, a little above the picture's centre).
    EXPECT_GT(contrast(mine, at_centre(player_tile, 0.5, 0.3)), 4.5);
    EXPECT_GT(contrast(theirs, at_centre(comp_tile, 0.5, 0.3)), 4.5);
  }
  // The tiles themselves differ in lightness, not only in hue.
  EXPECT_GT(contrast(at_centre(player_tile, 0.5, 0.5), at_centre(comp_tile, 0.5, 0.5)), 2.5);
}

TEST(Sound, EverySoundIsRegisteredAndClean) {
  // Registered by name before any is made, in the order they are made.
  EXPECT_EQ(std::set<std::string>(game_sound_names().begin(), game_sound_names().end()),
            std::set<std::string>(std::begin(kSounds), std::end(kSounds)));
  ASSERT_EQ(game_sounds().size(), game_sound_names().size());
  for (std::size_t i = 0; i < game_sounds().size(); ++i) EXPECT_EQ(game_sounds()[i].first, game_sound_names()[i]);
  // Each reaches the backend when first played.
  for (const char* name : kSounds) loaded().engine.play_sound(name, 0);
  const std::vector<std::string>& uploaded = loaded().backend.uploaded;
  EXPECT_EQ(std::set<std::string>(uploaded.begin(), uploaded.end()),
            std::set<std::string>(std::begin(kSounds), std::end(kSounds)));
  for (const auto& [name, clip] : game_sounds()) {
    SCOPED_TRACE(name);
    const auto& s = clip.samples;
    ASSERT_GT(clip.sample_rate, 0);
    ASSERT_GT(s.size(), static_cast<std::size_t>(clip.sample_rate / 50));
    float peak = 0;
    for (float v : s) {
      ASSERT_TRUE(std::isfinite(v));
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_LE(peak, 0.7f);
    EXPECT_GE(peak, 0.3f);
    if (name == "music") continue;
    // One-shots start and end in silence, so that they never click.
    EXPECT_LT(std::fabs(s.front()), 0.01f);
    EXPECT_LT(std::fabs(s.back()), 0.01f);
    const std::size_t edge = static_cast<std::size_t>(clip.sample_rate / 1000);
    for (std::size_t i = 0; i < edge; ++i) EXPECT_LT(std::fabs(s[s.size() - 1 - i]), 0.05f) << i;
  }
}

TEST(Sound, TheMusicLoopsWithoutASeam) {
  const auto& sounds = game_sounds();
  auto it = std::find_if(sounds.begin(), sounds.end(), [](const NamedSound& n) { return n.first == "music"; });
  ASSERT_NE(it, sounds.end());
  const auto& s = it->second.samples;
  const double seconds = static_cast<double>(s.size()) / it->second.sample_rate;
  EXPECT_GE(seconds, 120);  // two minutes before it repeats
  EXPECT_LE(seconds, 180);  // and no longer: it is held in memory whole
  // The step across the seam is no bigger than the steps within the music.
  float biggest_step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) biggest_step = std::max(biggest_step, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(std::fabs(s.front() - s.back()), biggest_step);
  // And the music does not fall silent at its end or start, as a loop with a gap would.
  auto rms = [&](std::size_t from, std::size_t n) {
    double sum = 0;
    for (std::size_t i = from; i < from + n; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(n));
  };
  const std::size_t tenth = static_cast<std::size_t>(it->second.sample_rate / 10);
  EXPECT_GT(rms(0, tenth), 0.02);
  EXPECT_GT(rms(s.size() - tenth, tenth), 0.02);
}

// Writes a contact sheet of every picture to the build folder, for looking at the art:
// FLIPWORD_CONTACT_SHEET=1 test_game --gtest_filter=Art.ContactSheet
TEST(Art, ContactSheet) {
  if (!std::getenv("FLIPWORD_CONTACT_SHEET")) GTEST_SKIP() << "set FLIPWORD_CONTACT_SHEET to write the sheet";
  const double scale = 0.5;
  const int per_row = 9, gap = 8;
  int width = 0, height = gap;
  for (const PictureCase& pc : kPictures) {
    const int cols = std::min(pc.frames, per_row), rows = (pc.frames + per_row - 1) / per_row;
    width = std::max(width, gap + cols * (static_cast<int>(pc.width * scale) + gap));
    height += rows * (static_cast<int>(pc.height * scale) + gap) + gap;
  }
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(sheet, nullptr);
  auto* out = static_cast<std::uint8_t*>(sheet->pixels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* o = out + y * sheet->pitch + x * 4;
      const bool light = ((x / 16) + (y / 16)) % 2 == 0;
      o[0] = light ? 250 : 240, o[1] = light ? 244 : 234, o[2] = light ? 232 : 220, o[3] = 255;
    }
  int top = gap;
  for (const PictureCase& pc : kPictures) {
    const eng::PictureDef& d = loaded().def(pc.name);
    const int fw = static_cast<int>(pc.width * scale), fh = static_cast<int>(pc.height * scale);
    for (std::size_t f = 0; f < d.frames.size(); ++f) {
      const eng::Image im = frame_pixels(d, f);  // perhaps fewer pixels than picture units
      const int ox = gap + static_cast<int>(f % per_row) * (fw + gap), oy = top + static_cast<int>(f / per_row) * (fh + gap);
      for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) {
          const std::uint8_t* p = pixel(im, static_cast<int>(x / scale * im.width / pc.width),
                                        static_cast<int>(y / scale * im.height / pc.height));
          std::uint8_t* o = out + (oy + y) * sheet->pitch + (ox + x) * 4;
          const int a = p[3];
          for (int k = 0; k < 3; ++k) o[k] = static_cast<std::uint8_t>((p[k] * a + o[k] * (255 - a)) / 255);
        }
    }
    top += ((pc.frames + per_row - 1) / per_row) * (fh + gap) + gap;
  }
  const std::string path = std::string(FLIPWORD_BINARY_DIR) + "/contact_sheet.png";
  EXPECT_EQ(IMG_SavePNG(sheet, path.c_str()), 0);
  SDL_FreeSurface(sheet);
}

// Writes screenshots of the menu and of a match in play, to see the art in place:
// FLIPWORD_CONTACT_SHEET=1 test_game --gtest_filter=Art.Screens
TEST(Art, Screens) {
  if (!std::getenv("FLIPWORD_CONTACT_SHEET")) GTEST_SKIP() << "set FLIPWORD_CONTACT_SHEET to write the screenshots";
  GameFixture f;
  f.frames(2);
  EXPECT_TRUE(f.engine.screenshot(std::string(FLIPWORD_BINARY_DIR) + "/screen_menu.png"));
  f.new_match();
  f.frames(30);
  f.tap(f.cell_x(4), f.cell_y(4));
  f.frames(12);
  EXPECT_TRUE(f.engine.screenshot(std::string(FLIPWORD_BINARY_DIR) + "/screen_game.png"));
  f.frames(60);
  EXPECT_TRUE(f.engine.screenshot(std::string(FLIPWORD_BINARY_DIR) + "/screen_game_later.png"));
}

}  // namespace

// The music plays for hours: no eight-bar stretch of it is played again as it
// was (the first tune comes back with other voices round it).
TEST(Sound, NoStretchOfTheMusicRepeatsTheFirst) {
  const eng::SoundClip* music = nullptr;
  for (const auto& [name, clip] : game_sounds())
    if (name == "music") music = &clip;
  ASSERT_NE(music, nullptr);
  const std::vector<float>& s = music->samples;
  // Every eight-bar stretch (84 beats a minute) sounds unlike the first one.
  const std::size_t stretch = static_cast<std::size_t>(8 * 4 * 60.0 / 84 * music->sample_rate);
  const auto rms_apart = [&](std::size_t a, std::size_t b) {
    double diff = 0, level = 0;
    for (std::size_t i = 0; i < stretch; ++i) {
      const float x = s[(a + i) % s.size()], y = s[(b + i) % s.size()];
      diff += (x - y) * (x - y);
      level += x * x;
    }
    return std::sqrt(diff / level);
  };
  for (std::size_t from = stretch; from + stretch <= s.size(); from += stretch)
    EXPECT_GT(rms_apart(0, from), 0.15) << "the stretch from second " << from / music->sample_rate;
}
