// The window backend's pieces: the fixed-step clock, the input mapping, and a
// real backend on SDL's offscreen video driver with the dummy audio driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend.h"
#include "engine/sdl/frame_clock.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sound_hold.h"
#include "engine/sdl/view_fit.h"

namespace {

using eng::InputKind;

TEST(FrameClock, StepsSixtyTimesASecondAndSkipsALongStall) {
  eng::FrameClock clock(6000);  // 100 ticks a frame
  struct Step {
    std::uint64_t now;
    int due;
  } steps[] = {
      {1000, 1},   // the first call starts the clock
      {1050, 0},   // half a frame later
      {1100, 1},   // exactly the next frame
      {1350, 2},   // two and a half frames later: two due
      {1399, 0},   // the half frame left is not due yet
      {1400, 1},   //
      {9000, 4},   // a long stall: at most four, the backlog dropped
      {9050, 0},   // and the step goes on from the stall's end
      {9100, 1},
  };
  for (const Step& s : steps) EXPECT_EQ(clock.take_due(s.now), s.due) << "at " << s.now;
  EXPECT_EQ(clock.ticks_until_next(9150), 50u);
  EXPECT_EQ(clock.ticks_until_next(9300), 0u);
}

SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}
SDL_Event wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  e.wheel.direction = direction;
  return e;
}
SDL_Event motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

TEST(InputTranslator, MapsMouseTouchWheelAndKeysIntoDesignUnits) {
  eng::InputTranslator in;
  in.set_window_size(540, 960);  // a 1080-unit view across 540 points: two units a point
  in.set_view(1080, 0);
  struct Case {
    const char* what;
    SDL_Event e;
    std::optional<InputKind> kind;
    double x, y;
  } cases[] = {
      {"left press", mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200), InputKind::PointerDown, 200, 400},
      {"mouse move", motion(110, 210), InputKind::PointerMove, 220, 420},
      {"left release", mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 220), InputKind::PointerUp, 240, 440},
      {"right press", mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), InputKind::RightDown, 20, 40},
      {"right release", mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20), InputKind::RightUp, 20, 40},
      {"middle press is not taken", mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1), std::nullopt, 0, 0},
      {"wheel down at the pointer", wheel(-1), InputKind::WheelDown, 20, 40},
      {"wheel up is not taken", wheel(1), std::nullopt, 0, 0},
      {"flipped wheel up is down", wheel(1, SDL_MOUSEWHEEL_FLIPPED), InputKind::WheelDown, 20, 40},
      {"finger down", finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f), InputKind::PointerDown, 540, 480},
      {"touch's made-up press", mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 240, SDL_TOUCH_MOUSEID),
       std::nullopt, 0, 0},
      {"touch's made-up move", motion(3, 3, SDL_TOUCH_MOUSEID), std::nullopt, 0, 0},
      {"second finger is not taken", finger(SDL_FINGERDOWN, 6, 0.1f, 0.1f), std::nullopt, 0, 0},
      {"second finger's move", finger(SDL_FINGERMOTION, 6, 0.2f, 0.2f), std::nullopt, 0, 0},
      {"first finger moves", finger(SDL_FINGERMOTION, 5, 0.25f, 0.5f), InputKind::PointerMove, 270, 960},
      {"first finger lifts", finger(SDL_FINGERUP, 5, 0.25f, 0.5f), InputKind::PointerUp, 270, 960},
      {"the mouse's made-up touch", finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), std::nullopt, 0, 0},
      {"backspace", key(SDLK_BACKSPACE), InputKind::BackKey, 270, 960},
      {"escape", key(SDLK_ESCAPE), InputKind::BackKey, 270, 960},
      {"android back", key(SDLK_AC_BACK), InputKind::BackKey, 270, 960},
      {"held escape repeating", key(SDLK_ESCAPE, 1), std::nullopt, 0, 0},
      {"another key", key(SDLK_a), std::nullopt, 0, 0},
      {"f11 is the window's own", key(SDLK_F11), std::nullopt, 0, 0},
      // A position far off the window (a driver's glitch) is only far off, within reach of any sum.
      {"far-off finger", finger(SDL_FINGERDOWN, 8, 1e30f, -1e30f), InputKind::PointerDown, eng::kPointerReach,
       -eng::kPointerReach},
      {"far-off finger lifts", finger(SDL_FINGERUP, 8, 1e30f, -1e30f), InputKind::PointerUp, eng::kPointerReach,
       -eng::kPointerReach},
  };
  for (const Case& c : cases) {
    const std::optional<eng::InputEvent> got = in.translate(c.e);
    ASSERT_EQ(got.has_value(), c.kind.has_value()) << c.what;
    if (!got) continue;
    EXPECT_EQ(got->kind, *c.kind) << c.what;
    EXPECT_DOUBLE_EQ(got->x, c.x) << c.what;
    EXPECT_DOUBLE_EQ(got->y, c.y) << c.what;
  }
  // After the first finger lifted a new one steers the pointer.
  EXPECT_TRUE(in.translate(finger(SDL_FINGERDOWN, 6, 0.1f, 0.1f)).has_value());
}

TEST(InputTranslator, TakesThePlayKeysArrowsRepeatingTheRestOncePerPress) {
  eng::InputTranslator in;
  using eng::Key;
  struct Case {
    SDL_Event e;
    Key key;  // None: not taken
  } cases[] = {
      {key(SDLK_LEFT), Key::Left},         {key(SDLK_RIGHT, 1), Key::Right},  {key(SDLK_UP), Key::Up},
      {key(SDLK_DOWN, 1), Key::Down},      {key(SDLK_SPACE), Key::Space},     {key(SDLK_SPACE, 1), Key::None},
      {key(SDLK_RETURN), Key::Enter},      {key(SDLK_KP_ENTER), Key::Enter},  {key(SDLK_RETURN, 1), Key::None},
      {key(SDLK_TAB), Key::Tab},           {key(SDLK_TAB, 0, KMOD_LSHIFT), Key::BackTab},
      {key(SDLK_TAB, 1), Key::None},
  };
  for (const Case& c : cases) {
    const auto got = in.translate(c.e);
    ASSERT_EQ(got.has_value(), c.key != Key::None) << SDL_GetKeyName(c.e.key.keysym.sym);
    if (!got) continue;
    EXPECT_EQ(got->kind, InputKind::KeyPress);
    EXPECT_EQ(got->key, c.key) << SDL_GetKeyName(c.e.key.keysym.sym);
  }
}

TEST(ViewFit, KeepsThePortraitViewWholeAndCentredInAnyWindow) {
  struct Case {
    const char* what;
    double window_w, window_h, view_w, view_h;
    eng::ViewFit want;
  } cases[] = {
      {"the view's own shape", 540, 960, 1080, 1920, {0, 0, 0.5, 540, 960}},
      {"wider: bars left and right", 1000, 960, 1080, 1920, {230, 0, 0.5, 540, 960}},
      {"a landscape screen", 1920, 1080, 1080, 1440, {555, 0, 0.75, 810, 1080}},
      {"taller: bars above and below", 540, 1200, 1080, 1920, {0, 120, 0.5, 540, 960}},
      {"no height: the width fills", 540, 700, 1080, 0, {0, 0, 0.5, 540, 700}},
  };
  for (const Case& c : cases) {
    const eng::ViewFit f = eng::fit_view(c.window_w, c.window_h, c.view_w, c.view_h);
    EXPECT_DOUBLE_EQ(f.x, c.want.x) << c.what;
    EXPECT_DOUBLE_EQ(f.y, c.want.y) << c.what;
    EXPECT_DOUBLE_EQ(f.scale, c.want.scale) << c.what;
    EXPECT_DOUBLE_EQ(f.w, c.want.w) << c.what;
    EXPECT_DOUBLE_EQ(f.h, c.want.h) << c.what;
  }
  // The game's area of a display is portrait: at most 3 wide to 4 high.
  int w = 1920, h = 1080;
  eng::portrait_area(w, h);
  EXPECT_EQ(w, 810);
  EXPECT_EQ(h, 1080);
  w = 540, h = 960;
  eng::portrait_area(w, h);
  EXPECT_EQ(w, 540);

  // Pointer positions in the bars' window map through the same fit.
  eng::InputTranslator in;
  in.set_window_size(1000, 960);
  in.set_view(1080, 1920);
  const auto press = in.translate(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 480));
  ASSERT_TRUE(press.has_value());
  EXPECT_DOUBLE_EQ(press->x, 540);
  EXPECT_DOUBLE_EQ(press->y, 960);
  const auto touch = in.translate(finger(SDL_FINGERDOWN, 1, 0.23f, 0.f));
  ASSERT_TRUE(touch.has_value());
  EXPECT_NEAR(touch->x, 0, 1e-3);
}

TEST(SoundHold, SilentWhileMinimisedOrInTheBackgroundAndBackAfter) {
  auto window = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  };
  auto app = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  };
  eng::SoundHold hold;
  struct Step {
    SDL_Event e;
    bool changed, held;
  } steps[] = {
      {window(SDL_WINDOWEVENT_FOCUS_LOST), false, false},
      {window(SDL_WINDOWEVENT_MINIMIZED), true, true},
      {window(SDL_WINDOWEVENT_MINIMIZED), false, true},
      {window(SDL_WINDOWEVENT_RESTORED), true, false},
      {window(SDL_WINDOWEVENT_HIDDEN), true, true},
      {app(SDL_APP_DIDENTERBACKGROUND), false, true},
      {window(SDL_WINDOWEVENT_SHOWN), false, true},  // still in the background
      {app(SDL_APP_DIDENTERFOREGROUND), true, false},
  };
  int i = 0;
  for (const Step& s : steps) {
    EXPECT_EQ(hold.note(s.e), s.changed) << "step " << i;
    EXPECT_EQ(hold.held(), s.held) << "step " << i;
    ++i;
  }
}

TEST(MixerAudio, ConvertsMonoToStereoSixteenBitAtTheDeviceRate) {
  eng::SoundClip clip;
  clip.sample_rate = 22050;
  clip.samples = {0.f, 1.f, -1.f, 2.f, 0.5f, -0.5f, 0.25f, 0.f};  // 2 is clipped to full scale
  const auto pcm = eng::convert_clip(clip, AUDIO_S16SYS, 2, 44100);
  // Twice the rate, two channels of two bytes: about 2 * 2 * 2 bytes a sample.
  EXPECT_NEAR(static_cast<double>(pcm.size()), clip.samples.size() * 8.0, 16.0);
  const auto* s = reinterpret_cast<const Sint16*>(pcm.data());
  const std::size_t n = pcm.size() / 2;
  Sint16 peak = 0;
  for (std::size_t i = 0; i + 1 < n; i += 2) {
    EXPECT_EQ(s[i], s[i + 1]) << "both channels carry the same sample";
    peak = std::max<Sint16>(peak, s[i]);
  }
  EXPECT_LE(peak, 32767);
  EXPECT_GT(peak, 20000);
  EXPECT_TRUE(eng::convert_clip(eng::SoundClip{}, AUDIO_S16SYS, 2, 44100).empty());
}

// A long clip (the music) is converted a piece at a time: the pieces join with
// nothing lost or repeated.
TEST(MixerAudio, ALongClipConvertsWholeAcrossItsPieces) {
  eng::SoundClip clip;
  clip.samples.resize(100000);
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = -0.9f + 1.8f * static_cast<float>(i) / static_cast<float>(clip.samples.size());
  const auto pcm = eng::convert_clip(clip, AUDIO_S16SYS, 1, 44100);
  ASSERT_EQ(pcm.size(), clip.samples.size() * 2);
  const auto* s = reinterpret_cast<const Sint16*>(pcm.data());
  for (std::size_t i = 1; i < clip.samples.size(); ++i) ASSERT_GE(s[i], s[i - 1]) << i;
  EXPECT_NEAR(s[clip.samples.size() / 2], 0, 2);
}

// A real window of w x h on the offscreen driver, or null with why not.
std::unique_ptr<eng::Backend> offscreen_backend(int w, int h, std::string& error) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  // No GL driver loaded (and unloaded again, hiding its allocations from the leak checker).
  SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
  SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  return eng::make_sdl_backend(w, h, &error);
}

// A real window on the offscreen driver; skipped where SDL cannot make one.
TEST(SdlBackend, OpensAWindowMapsItsInputAndDrawsItsFrames) {
  std::string error;
  auto backend = offscreen_backend(540, 960, error);
  if (!backend) GTEST_SKIP() << "no offscreen window: " << error;
  int w = 0, h = 0;
  backend->display_size(w, h);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  backend->set_view(1080, 1920);

  SDL_Event press = mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 480);
  SDL_PushEvent(&press);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  std::vector<eng::InputEvent> got = backend->poll_events();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].kind, InputKind::PointerDown);
  EXPECT_DOUBLE_EQ(got[0].x, 540);
  EXPECT_DOUBLE_EQ(got[0].y, 960);
  EXPECT_EQ(got[1].kind, InputKind::Quit);

  // F11 turns full screen on and off and is not passed on as input.
  ASSERT_FALSE(backend->fullscreen());
  SDL_Event f11 = key(SDLK_F11);
  f11.key.windowID = 0;
  SDL_PushEvent(&f11);
  EXPECT_TRUE(backend->poll_events().empty());
  EXPECT_TRUE(backend->fullscreen());
  backend->toggle_fullscreen();
  EXPECT_FALSE(backend->fullscreen());

  const int due = backend->frames_due();
  EXPECT_GE(due, 1);
  EXPECT_LE(due, eng::FrameClock::kMaxFramesPerCall);

  eng::PictureDef pic;
  pic.frames.emplace_back(4, 4);
  backend->upload_picture(0, pic);
  eng::DrawList list;
  eng::SpriteCmd s;
  s.picture = 0;
  list.add(s);
  backend->present(list);
  const std::string path = (std::filesystem::temp_directory_path() / "flipword_window_shot.png").string();
  EXPECT_TRUE(backend->screenshot(path, list));
  std::filesystem::remove(path);

  // Sound runs, or runs silent, without failing.
  eng::SoundClip clip;
  clip.samples.assign(441, 0.25f);
  backend->upload_sound("tick", clip);
  backend->set_master_volume(0.5);
  backend->play_sound("tick", 0.8);
  backend->loop_music("tick");
  backend->pause_sound("tick");
  backend->stop_music();
  backend->play_sound("never uploaded", 1);
}

TEST(SdlBackend, ReportsWhyNoWindowOpens) {
  SDL_setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_EQ(eng::make_sdl_backend(540, 960, &error), nullptr);
  EXPECT_FALSE(error.empty());
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// A landscape window shows the portrait game whole and centred, black beside it,
// and the pointer maps into the game's area.
TEST(SdlBackend, LetterboxesThePortraitGameInALandscapeWindow) {
  std::string error;
  auto backend = offscreen_backend(800, 600, error);
  if (!backend) GTEST_SKIP() << "no offscreen window: " << error;
  int w = 0, h = 0;
  backend->display_size(w, h);
  EXPECT_EQ(w, 450);  // the game's area is portrait, 3 wide to 4 high
  EXPECT_EQ(h, 600);
  backend->set_view(1080, 1440);

  eng::DrawList list;
  list.view_width = 1080;
  list.view_height = 1440;
  list.background = eng::kWhite;
  backend->present(list);
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  ASSERT_NE(shown, nullptr);
  auto red_at = [shown](int x, int y) {
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(shown->pixels) + y * shown->pitch + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, shown->format, &r, &g, &b);
    return static_cast<int>(r);
  };
  EXPECT_EQ(red_at(100, 300), 0) << "the bar on the left";
  EXPECT_EQ(red_at(400, 300), 255) << "the game";
  EXPECT_EQ(red_at(700, 300), 0) << "the bar on the right";
  // The same frame again is not drawn again; a changed one is.
  backend->present(list);
  list.background = eng::kBlack;
  backend->present(list);
  EXPECT_EQ(red_at(400, 300), 0) << "the changed frame";
  EXPECT_EQ(red_at(100, 300), 0) << "the bar on the left";

  SDL_Event press = mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 300);
  SDL_PushEvent(&press);
  const auto got = backend->poll_events();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_DOUBLE_EQ(got[0].x, 540);
  EXPECT_DOUBLE_EQ(got[0].y, 720);
}

// Where no display can be opened SDL would fall back on a driver that shows
// nothing; the backend refuses instead, and says why.
TEST(SdlBackend, RefusesToRunInvisiblyWhereThereIsNoDisplay) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  } saved[] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
  for (Saved& v : saved) {
    if (const char* now = std::getenv(v.name)) v.value = now;
    unsetenv(v.name);
  }
  std::string error;
  auto backend = eng::make_sdl_backend(540, 960, &error);
  const std::string driver = backend && SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  backend.reset();
  for (const Saved& v : saved)
    if (v.value) setenv(v.name, v.value->c_str(), 1);
  if (!driver.empty()) GTEST_SKIP() << "a real display was found here: " << driver;
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

}  // namespace
