// The window backend: an SDL2 window and renderer, SDL_ttf text, SDL_mixer
// sound and the wall clock's fixed 60 fps step.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/backend.h"
#include "engine/font_metrics.h"
#include "engine/frame_compare.h"
#include "engine/sdl/frame_clock.h"
#include "engine/sdl/list_renderer.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/quiet_stderr.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/software_raster.h"
#include "engine/sdl/sound_hold.h"
#include "engine/sdl/view_fit.h"
#include "engine/sdl/window_manager.h"

namespace eng {
namespace {

class SdlBackend final : public Backend {
 public:
  SdlBackend(SDL_Window* window, SDL_Renderer* renderer)
      : window_(window),
        renderer_(renderer),
        drawer_(std::make_unique<ListRenderer>(renderer, [this](PictureId id) { return lookup(id); },
                                               FrameTextures::Lean)),
        clock_(SDL_GetPerformanceFrequency()) {
    update_window_size();
  }

  ~SdlBackend() override {
    audio_.reset();
    drawer_.reset();  // its textures go before their renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // The game's area in pixels: the window's drawable size, made portrait.
  void display_size(int& w, int& h) const override {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    portrait_area(w, h);
  }

  // The view goes into the window as large as fits, centred (view_fit.h).
  void set_view(double width, double height) override {
    view_w_ = width;
    view_h_ = height;
    input_.set_view(width, height);
  }

  std::vector<InputEvent> poll_events() override {
    update_window_size();
    std::vector<InputEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_window_size();
      if (e.type == SDL_WINDOWEVENT) gate_.invalidate();  // uncovered, shown, resized: draw afresh
      if (hold_.note(e) && !host_held_ && audio_) audio_->suspend(hold_.held());
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) {
        toggle_fullscreen();
        continue;
      }
      if (auto ev = input_.translate(e)) out.push_back(*ev);
    }
    return out;
  }

  void toggle_fullscreen() override {
    if (covering_screen_) {
      leave_covering_screen();
    } else if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
      SDL_SetWindowFullscreen(window_, 0);
    } else if (has_window_manager(window_)) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      cover_screen();
    }
    update_window_size();
  }
  bool fullscreen() const override {
    return covering_screen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  }

  void set_icon(const Image& icon) override {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
  }

  int frames_due() override {
#ifdef __EMSCRIPTEN__
    // The browser calls the loop once per display refresh and must never be
    // held up: a pass with no frame due simply shows nothing new.
    return clock_.take_due(SDL_GetPerformanceCounter());
#endif
    for (;;) {
      const int due = clock_.take_due(SDL_GetPerformanceCounter());
      if (due > 0) return due;
      const Uint64 wait = clock_.ticks_until_next(SDL_GetPerformanceCounter());
      const Uint64 ms = wait * 1000 / SDL_GetPerformanceFrequency();
      SDL_Delay(static_cast<Uint32>(ms > 0 ? ms : 1));
    }
  }

  void upload_picture(PictureId id, const PictureDef& def) override {
    pictures_[id] = &def;
    drawer_->upload(id);
    gate_.invalidate();
  }

  const std::vector<bool>* frames_held(PictureId id) const override { return drawer_->made_frames(id); }
  void repoint_picture(PictureId id, const PictureDef& def) override {
    pictures_[id] = &def;
    drawer_->repoint(id, def);
  }

  // Only a frame that differs from the one on screen is drawn and shown: a
  // still screen costs its steps and nothing more. A whole pixel is the
  // smallest step shown: upright pictures are drawn on whole pixels anyway.
  void present(const DrawList& list) override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const ViewFit fit = fit_view(w, h, view_w_, view_h_);
    if (w != shown_w_ || h != shown_h_) gate_.invalidate();
    shown_w_ = w;
    shown_h_ = h;
    if (fit.scale <= 0 || !gate_.should_show(list, 1.0 / fit.scale)) return;
    drawer_->draw(list, &fit);
    SDL_RenderPresent(renderer_);
  }

  bool screenshot(const std::string& png_path, const DrawList& list) override {
    int w = 0, h = 0;
    display_size(w, h);
    return write_png_of(list, [this](PictureId id) { return lookup(id); }, w, h, png_path);
  }

  double text_width(Font f, const std::string& line) const override { return metrics_.text_width(f, line); }
  double font_height(Font f) const override { return metrics_.font_height(f); }
  double line_height(Font f) const override { return metrics_.line_height(f); }

  bool plays_sound() const override { return audio().open(); }
  void upload_sound(const std::string& name, const SoundClip& clip) override { audio().upload(name, clip); }
  void play_sound(const std::string& name, double volume) override { audio().play(name, volume); }
  // Nothing plays before the device is open: nothing to pause or stop.
  void pause_sound(const std::string& name) override {
    if (audio_) audio_->pause(name);
  }
  void loop_music(const std::string& name) override { audio().loop_music(name); }
  void stop_music() override {
    if (audio_) audio_->stop_music();
  }
  void set_master_volume(double v) override {
    volume_ = v;
    if (audio_) audio_->set_master_volume(v);
  }
  void hold_sound(bool held) override {
    // Only a change is passed on: letting go resumes every channel.
    const bool before = hold_.held() || host_held_;
    host_held_ = held;
    if ((hold_.held() || host_held_) != before && audio_) audio_->suspend(!before);
  }

 private:
  const PictureDef* lookup(PictureId id) const {
    auto it = pictures_.find(id);
    return it == pictures_.end() ? nullptr : it->second;
  }
  // Full screen without a window manager: the window itself is moved over the
  // whole screen (nobody else would resize it), and put back afterwards.
  void cover_screen() {
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) != 0) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
    covering_screen_ = true;
  }
  void leave_covering_screen() {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    covering_screen_ = false;
  }

  // The audio device, opened when first needed (the drawing-ahead thread's
  // start asks whether sounds are played) rather than before the first frame:
  // finding a device takes milliseconds the first screen would wait for. The
  // volume and the hold asked for meanwhile apply once it is open.
  MixerAudio& audio() const {
    if (!audio_) {
      {
        QuietStderr quiet;  // the audio libraries' screenful when there is no device
        audio_ = std::make_unique<MixerAudio>();
      }
      if (!audio_->open())
        std::fprintf(stderr, "flipword: no sound device (%s); playing without sound\n", SDL_GetError());
      if (volume_) audio_->set_master_volume(*volume_);
      if (hold_.held() || host_held_) audio_->suspend(true);
    }
    return *audio_;
  }

  // Mouse positions come in the window's points, which differ from its
  // drawable pixels on a high-density display.
  void update_window_size() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    input_.set_window_size(w, h);
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unordered_map<PictureId, const PictureDef*> pictures_;
  std::unique_ptr<ListRenderer> drawer_;
  mutable std::unique_ptr<MixerAudio> audio_;  // see audio()
  std::optional<double> volume_;
  FontMetricsCache metrics_;
  InputTranslator input_;
  FrameClock clock_;
  double view_w_ = 1080, view_h_ = 0;
  bool covering_screen_ = false;
  SDL_Rect windowed_{};  // where the window was before it covered the screen
  SoundHold hold_;
  FrameGate gate_;
  int shown_w_ = 0, shown_h_ = 0;
  bool host_held_ = false;  // held by the host (hold_sound)
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(int w, int h, std::string* error) {
  auto fail = [error](const std::string& what) -> std::unique_ptr<Backend> {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  // One touch is one press: no mouse events made up from touches, no touches from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The window names the installed launcher entry, so the desktop shows its icon.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", "org.flipword.Flipword", 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", "org.flipword.Flipword", 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Flipword");
  // Without a display SDL falls back on a driver that shows nothing; the
  // player is told instead, unless such a driver was asked for by name.
  const bool driver_named = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  {
    QuietStderr quiet;  // the display libraries' own complaints while probing
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video");
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driver_named && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (error) *error = "there is no display (DISPLAY and WAYLAND_DISPLAY lead to none)";
    return nullptr;
  }
  if (w <= 0) w = 540;
  if (h <= 0) h = 960;
#ifdef __EMSCRIPTEN__
  // The page scales the canvas to fit; the game keeps the shape it started with.
  const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
#else
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  SDL_Window* window = SDL_CreateWindow("Flipword", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    auto r = fail("window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return r;
  }
  // The smallest game area that still shows its texts: a third of the design
  // width, and the height of the squattest (tablet) shape at that width.
#ifndef __EMSCRIPTEN__
  constexpr int kMinWindowWidth = 360, kMinWindowHeight = 480;
  SDL_SetWindowMinimumSize(window, kMinWindowWidth, kMinWindowHeight);
#endif
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);  // any renderer, paced by the clock alone
  if (!renderer) {
    auto r = fail("renderer");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return r;
  }
  return std::make_unique<SdlBackend>(window, renderer);
}

}  // namespace eng
