// The window backend: an SDL2 window and renderer, SDL_ttf text, SDL_mixer
// sound and the wall clock's fixed 60 fps step.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backend.h"
#include "engine/font_metrics.h"
#include "engine/sdl/frame_clock.h"
#include "engine/sdl/list_renderer.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/software_raster.h"

namespace eng {
namespace {

class SdlBackend final : public Backend {
 public:
  SdlBackend(SDL_Window* window, SDL_Renderer* renderer)
      : window_(window),
        renderer_(renderer),
        drawer_(std::make_unique<ListRenderer>(renderer, [this](PictureId id) { return lookup(id); })),
        clock_(SDL_GetPerformanceFrequency()) {
    audio_ = std::make_unique<MixerAudio>();
    update_window_size();
  }

  ~SdlBackend() override {
    audio_.reset();
    drawer_.reset();  // its textures go before their renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  void display_size(int& w, int& h) const override { SDL_GetRendererOutputSize(renderer_, &w, &h); }

  // The view's width fills the window's; its height follows at the same scale.
  void set_view(double width, double /*height*/) override { input_.set_view_width(width); }

  std::vector<InputEvent> poll_events() override {
    update_window_size();
    std::vector<InputEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_window_size();
      // A phone app sent to the background falls silent until it comes back.
      if (e.type == SDL_APP_DIDENTERBACKGROUND) audio_->suspend(true);
      if (e.type == SDL_APP_DIDENTERFOREGROUND) audio_->suspend(false);
      if (auto ev = input_.translate(e)) out.push_back(*ev);
    }
    return out;
  }

  int frames_due() override {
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
  }

  void present(const DrawList& list) override {
    drawer_->draw(list);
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

  bool plays_sound() const override { return audio_->open(); }
  void upload_sound(const std::string& name, const SoundClip& clip) override { audio_->upload(name, clip); }
  void play_sound(const std::string& name, double volume) override { audio_->play(name, volume); }
  void pause_sound(const std::string& name) override { audio_->pause(name); }
  void loop_music(const std::string& name) override { audio_->loop_music(name); }
  void stop_music() override { audio_->stop_music(); }
  void set_master_volume(double v) override { audio_->set_master_volume(v); }

 private:
  const PictureDef* lookup(PictureId id) const {
    auto it = pictures_.find(id);
    return it == pictures_.end() ? nullptr : it->second;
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
  std::unique_ptr<MixerAudio> audio_;
  FontMetricsCache metrics_;
  InputTranslator input_;
  FrameClock clock_;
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
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video");
  if (w <= 0) w = 540;
  if (h <= 0) h = 960;
  SDL_Window* window = SDL_CreateWindow("Flipword", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    auto r = fail("window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return r;
  }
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
