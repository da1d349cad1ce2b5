// The backend without a window or an audio device: input is only injected,
// every call of the host's loop is one frame, sounds are silent, and text is
// measured exactly as the SDL backend measures it.
#include <unordered_map>

#include "engine/backend.h"
#include "engine/font_metrics.h"
#include "engine/sdl/software_raster.h"

namespace eng {
namespace {

class HeadlessBackend final : public Backend {
 public:
  HeadlessBackend(int w, int h) : w_(w), h_(h) {}

  void display_size(int& w, int& h) const override {
    w = w_;
    h = h_;
  }
  void set_view(double, double) override {}
  std::vector<InputEvent> poll_events() override { return {}; }
  void toggle_fullscreen() override { fullscreen_ = !fullscreen_; }
  bool fullscreen() const override { return fullscreen_; }
  int frames_due() override { return 1; }

  void upload_picture(PictureId id, const PictureDef& def) override { pictures_[id] = &def; }
  void present(const DrawList&) override {}
  bool screenshot(const std::string& png_path, const DrawList& list) override {
    const PictureLookup lookup = [this](PictureId id) -> const PictureDef* {
      auto it = pictures_.find(id);
      return it == pictures_.end() ? nullptr : it->second;
    };
    return write_png_of(list, lookup, w_, h_, png_path);
  }

  double text_width(Font f, const std::string& line) const override { return metrics_.text_width(f, line); }
  double font_height(Font f) const override { return metrics_.font_height(f); }
  double line_height(Font f) const override { return metrics_.line_height(f); }

  bool plays_sound() const override { return false; }
  void upload_sound(const std::string&, const SoundClip&) override {}
  void play_sound(const std::string&, double) override {}
  void pause_sound(const std::string&) override {}
  void loop_music(const std::string&) override {}
  void stop_music() override {}
  void set_master_volume(double) override {}

 private:
  int w_, h_;
  bool fullscreen_ = false;
  FontMetricsCache metrics_;
  std::unordered_map<PictureId, const PictureDef*> pictures_;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend(int w, int h) { return std::make_unique<HeadlessBackend>(w, h); }

}  // namespace eng
