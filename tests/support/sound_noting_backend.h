#pragma once
// The headless backend as one with an audio device: it notes the names of the
// sounds uploaded to it, in order, and its display can be resized by setting
// width and height.
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"

class SoundNotingBackend : public eng::Backend {
 public:
  SoundNotingBackend(int w, int h) : width(w), height(h), inner_(eng::make_headless_backend(w, h)) {}
  int width, height;
  std::vector<std::string> uploaded;

  void display_size(int& w, int& h) const override {
    w = width;
    h = height;
  }
  void set_view(double w, double h) override { inner_->set_view(w, h); }
  std::vector<eng::InputEvent> poll_events() override { return inner_->poll_events(); }
  int frames_due() override { return inner_->frames_due(); }
  void upload_picture(eng::PictureId id, const eng::PictureDef& def) override { inner_->upload_picture(id, def); }
  void present(const eng::DrawList& list) override { inner_->present(list); }
  bool screenshot(const std::string& path, const eng::DrawList& list) override { return inner_->screenshot(path, list); }
  double text_width(eng::Font f, const std::string& line) const override { return inner_->text_width(f, line); }
  double font_height(eng::Font f) const override { return inner_->font_height(f); }
  double line_height(eng::Font f) const override { return inner_->line_height(f); }
  // plays_sound() stays true, unlike the headless backend's: sounds are made and uploaded here.
  void upload_sound(const std::string& name, const eng::SoundClip& clip) override {
    uploaded.push_back(name);
    inner_->upload_sound(name, clip);
  }
  void play_sound(const std::string& name, double v) override { inner_->play_sound(name, v); }
  void pause_sound(const std::string& name) override { inner_->pause_sound(name); }
  void loop_music(const std::string& name) override { inner_->loop_music(name); }
  void stop_music() override { inner_->stop_music(); }
  void set_master_volume(double v) override { inner_->set_master_volume(v); }

 private:
  std::unique_ptr<eng::Backend> inner_;
};
