#pragma once
// A headless engine with a few plain pictures and an element that logs what
// reaches it, for the engine's tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/engine.h"

namespace engine_test {

using Log = std::vector<std::string>;

// Logs "<name> <event>" for every reaction; hooks let a test act inside one.
class Probe : public eng::Element {
 public:
  Probe(Log& log, std::string name) : log_(log), name_(std::move(name)) { kind = "probe"; }

  std::function<void(Probe&)> on_step_do, on_press_do, on_release_do, on_timer_do, on_destroy_do;

  void step() override { note("step"); if (on_step_do) on_step_do(*this); }
  void on_timer(int n) override { note("timer" + std::to_string(n)); if (on_timer_do) on_timer_do(*this); }
  void on_animation_end() override { note("animation end"); }
  void on_press() override { note("press"); if (on_press_do) on_press_do(*this); }
  void on_release() override { note("release"); if (on_release_do) on_release_do(*this); }
  void on_release_anywhere() override { note("release anywhere"); }
  void on_right_held() override { note("right held"); }
  void on_wheel_down() override { note("wheel"); }
  void on_pointer_enter() override { note("enter"); }
  void on_pointer_leave() override { note("leave"); }
  void on_back_key() override { note("back"); }
  void on_destroy() override { note("destroy"); if (on_destroy_do) on_destroy_do(*this); }
  void draw() override { note("draw"); Element::draw(); }

 private:
  void note(const std::string& what) { log_.push_back(name_ + " " + what); }
  Log& log_;
  std::string name_;
};

class EngineTest : public ::testing::Test {
 protected:
  std::unique_ptr<eng::Backend> backend = eng::make_headless_backend(540, 960);
  Rng rng{7};
  eng::Engine engine{*backend, rng};
  Log log;

  // A plain picture of w x h pixels and `frames` frames, origin at its centre.
  eng::PictureId picture(const std::string& name, int w = 100, int h = 100, int frames = 1) {
    eng::PictureDef def;
    def.name = name;
    for (int i = 0; i < frames; ++i) def.frames.emplace_back(w, h);
    return engine.add_picture(std::move(def));
  }

  // A probe that takes input over a 100 x 100 picture centred on (x, y).
  Probe& probe(const std::string& name, double x = 0, double y = 0, int depth = 0) {
    Probe& p = engine.create<Probe>(x, y, log, name);
    p.picture = picture("square");
    p.takes_input = true;
    p.depth = depth;
    return p;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step_frame();
  }
  void input(eng::InputKind k, double x = 0, double y = 0) { engine.push_input({k, x, y}); }

  // The log of one frame, with the draws left out unless asked for.
  Log frame_log(bool with_draws = false) {
    log.clear();
    engine.step_frame();
    Log out;
    for (const auto& l : log)
      if (with_draws || l.find(" draw") == std::string::npos) out.push_back(l);
    return out;
  }
};

}  // namespace engine_test
