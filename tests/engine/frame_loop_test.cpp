// The host's loop: input goes in before the frames it belongs to, as many
// frames run as the backend says are due, each batch is shown once, and the
// loop ends on a quit or at its frame limit.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/frame_loop.h"

namespace {

// Hands out a scripted batch of events and a number of due frames per call.
class ScriptedBackend final : public eng::Backend {
 public:
  struct Batch {
    std::vector<eng::InputEvent> events;
    int due = 1;
  };
  std::deque<Batch> script;
  int presents = 0;
  int polls = 0;

  void display_size(int& w, int& h) const override { w = 540, h = 960; }
  void set_view(double, double) override {}
  std::vector<eng::InputEvent> poll_events() override {
    ++polls;
    if (script.empty()) return {};
    return script.front().events;
  }
  int frames_due() override {
    if (script.empty()) return 1;
    const int due = script.front().due;
    script.pop_front();
    return due;
  }
  void upload_picture(eng::PictureId, const eng::PictureDef&) override {}
  void present(const eng::DrawList&) override { ++presents; }
  bool screenshot(const std::string&, const eng::DrawList&) override { return false; }
  double text_width(eng::Font, const std::string& s) const override { return 10.0 * s.size(); }
  double font_height(eng::Font) const override { return 40; }
  double line_height(eng::Font) const override { return 48; }
  void upload_sound(const std::string&, const eng::SoundClip&) override {}
  void play_sound(const std::string&, double) override {}
  void pause_sound(const std::string&) override {}
  void loop_music(const std::string&) override {}
  void stop_music() override {}
  void set_master_volume(double) override {}
};

// An empty screen whose backend makes 1, then 3, then 2 frames due.
struct BatchedEmptyScreen {
  ScriptedBackend backend;
  Rng rng;
  eng::Engine engine{backend, rng};
  BatchedEmptyScreen() {
    backend.script = {{{}, 1}, {{}, 3}, {{}, 2}};
    engine.add_screen("empty", [](eng::Engine&) {});
    engine.goto_screen("empty");
  }
};

TEST(FrameLoop, StepsTheDueFramesAndShowsEachBatchOnce) {
  BatchedEmptyScreen f;
  ScriptedBackend& backend = f.backend;
  eng::Engine& engine = f.engine;
  eng::run_frame_loop(engine, backend, 6);
  EXPECT_EQ(engine.frame(), 6);
  EXPECT_EQ(backend.presents, 3);
}

// Counts its steps and draws, and writes the frame it was drawn in.
class Counter final : public eng::Element {
 public:
  int steps = 0, draws = 0;
  void step() override { ++steps; }
  void draw() override {
    ++draws;
    engine().draw_text(0, 0, std::to_string(engine().frame()), eng::TextStyle{});
  }
};

TEST(FrameLoop, DrawsOnlyTheLastFrameOfEachBatch) {
  BatchedEmptyScreen f;
  ScriptedBackend& backend = f.backend;
  eng::Engine& engine = f.engine;
  eng::run_frame_loop(engine, backend, 1);  // the screen's first frame
  Counter& counter = engine.create<Counter>(0, 0);
  eng::run_frame_loop(engine, backend, 5);
  EXPECT_EQ(counter.steps, 5);
  EXPECT_EQ(counter.draws, 2);  // every frame steps; one drawing per batch shown
  ASSERT_EQ(engine.texts().size(), 1u);
  EXPECT_EQ(engine.texts()[0].text, "6");  // what is shown is the batch's last frame
}

TEST(FrameLoop, StopsAtAQuitAndAtTheFrameLimitInsideABatch) {
  ScriptedBackend quitting;
  quitting.script = {{{}, 1}, {{{eng::InputKind::Quit, 0, 0}}, 2}, {{}, 1}};
  Rng rng;
  eng::Engine engine(quitting, rng);
  eng::run_frame_loop(engine, quitting);
  EXPECT_TRUE(engine.quit_requested());
  EXPECT_EQ(quitting.polls, 2);  // nothing after the quit's batch

  ScriptedBackend busy;
  busy.script = {{{}, 4}, {{}, 4}};
  eng::Engine limited(busy, rng);
  eng::run_frame_loop(limited, busy, 5);
  EXPECT_EQ(limited.frame(), 5);
}

}  // namespace
