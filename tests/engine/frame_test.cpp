// The order of one frame, timers, elements joining and leaving mid-frame, and screens.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine_fixture.h"

namespace engine_test {
namespace {

using eng::InputKind;

// One probe is set up to react in each phase, so the log of a single frame spells out the whole
// order.
TEST_F(EngineTest, OneFrameRunsInputTimersStepsMotionAnimationDrawingThenTheScreenChange) {
  engine.add_screen("next", [](eng::Engine&) {});
  Probe& a = probe("a", 500, 500);
  a.anim_speed = 1;  // a one-frame picture passes its end every frame
  a.speed = 5;
  a.set_timer(0, 1);
  double x_at_step = -1;
  a.on_step_do = [&](Probe& p) {
    // The change is only asked for here. The animation end and the draw still follow in the log,
    // and the probe is destroyed after them.
    x_at_step = p.x;
    p.engine().goto_screen("next");
  };
  input(InputKind::PointerDown, 500, 500);
  // The press is logged before the enter although one event causes both: entering is worked out
  // after the queued events are handled.
  EXPECT_EQ(frame_log(true), (Log{"a press", "a enter", "a timer0", "a step", "a animation end", "a draw", "a destroy"}));
  EXPECT_EQ(x_at_step, 500);  // motion comes after the step
  EXPECT_EQ(engine.frame(), 1);
  EXPECT_EQ(engine.screen(), "next");
  EXPECT_TRUE(engine.elements().empty());
}

// A probe that starts timer 0 in its constructor, before it joins.
class ConstructedTimer : public Probe {
 public:
  // The hook keeps a reference to the caller's variable, which must therefore outlive this
  // element. It asks for the engine only when the timer fires, by which time the element has
  // joined.
  ConstructedTimer(Log& log, int n, long& fired) : Probe(log, "t") {
    set_timer(0, n);
    on_timer_do = [&fired](Probe& p) { fired = p.engine().frame(); };
  }
};

// The trace prints these as numbers from 0 to 4 in this order, so "place 2" in a failure means
// Press.
enum class StartedIn { Constructor, ScreenBuild, Press, Timer, Step };

// A count of 1 is the sharp case: a timer started by a press, before the timers of that frame are
// run, must still wait for the next frame.
TEST_F(EngineTest, ATimerOfNFramesStartedInFrameFFiresInFrameFPlusN) {
  const StartedIn places[] = {StartedIn::Constructor, StartedIn::ScreenBuild, StartedIn::Press, StartedIn::Timer,
                              StartedIn::Step};
  for (StartedIn where : places) {
    for (int n : {1, 4}) {
      SCOPED_TRACE(testing::Message() << "place " << static_cast<int>(where) << ", n " << n);
      // Each combination gets its own engine, so frame numbers start afresh and no timer is left
      // over from another case.
      Rng r(1);
      auto b = eng::make_headless_backend(540, 960);
      eng::Engine e(*b, r);
      Log l;
      long fired = -1, started = -1;
      auto record = [&](Probe& p) { fired = p.engine().frame(); };
      e.add_screen("s", [&](eng::Engine& en) {
        if (where == StartedIn::ScreenBuild) {
          en.create<ConstructedTimer>(0, 0, l, n, fired);
          // The build runs at the end of the frame that asked for the screen and still sees that
          // frame's number, 3, so its timers count from there.
          started = en.frame();
        }
      });
      Probe& host = e.create<Probe>(0, 0, l, "host");
      // The host has no picture, so it needs this box for the press at (0, 0) to hit it.
      host.hit_box = eng::Element::Box{-10, -10, 10, 10};
      host.takes_input = true;
      const long f = 3;
      host.on_step_do = [&](Probe& p) {
        if (e.frame() != f) return;
        if (where == StartedIn::Constructor) e.create<ConstructedTimer>(0, 0, l, n, fired);
        if (where == StartedIn::Step) p.set_timer(0, n);
        if (where == StartedIn::ScreenBuild) e.goto_screen("s");
        started = f;
      };
      host.on_press_do = [&](Probe& p) { p.set_timer(0, n); started = e.frame(); };
      host.on_timer_do = [&](Probe& p) {
        // Tells the firing that re-arms the timer from the later one that is measured: once
        // started is set, a firing is recorded.
        if (where == StartedIn::Timer && e.frame() == f && started < 0) {
          p.set_timer(0, n);  // a timer re-armed from a firing one
          started = f;
        } else {
          record(p);
        }
      };
      if (where == StartedIn::Timer) host.set_timer(0, static_cast<int>(f));  // fires in frame 3
      // Twelve frames go well past the latest firing expected, 3 + 4 = 7.
      for (int i = 0; i < 12; ++i) {
        // Pushed while the count still reads 2, the press is handled in the step that becomes
        // frame 3.
        if (where == StartedIn::Press && e.frame() == f - 1) e.push_input({InputKind::PointerDown, 0, 0});
        e.step_frame();
      }
      EXPECT_EQ(started, f);
      EXPECT_EQ(fired, f + n);
    }
  }
}

TEST_F(EngineTest, TimerCountsBelowOneStopTheTimerAndRearmingRepeats) {
  Probe& p = probe("p");
  std::vector<long> fired;
  p.on_timer_do = [&](Probe& self) {
    fired.push_back(engine.frame());
    // Re-armed after the first two firings only, so the third, in frame 6, is the last and the
    // timer then reads -1.
    if (fired.size() < 3) self.set_timer(0, 2);
  };
  p.set_timer(0, 2);
  p.set_timer(1, 3);
  // Stops timer 1 before it can run. The hook does not tell timers apart, so a firing would add a
  // 3 to the list.
  p.set_timer(1, 0);
  EXPECT_EQ(p.timer(1), -1);
  frames(10);
  EXPECT_EQ(fired, (std::vector<long>{2, 4, 6}));
  EXPECT_EQ(p.timer(0), -1);
}

TEST_F(EngineTest, ElementsCreatedInTheStepPhaseStepFromTheNextFrameButThoseOfTheInputPhaseAtOnce) {
  Probe& a = probe("a", 500, 500);
  a.on_step_do = [&](Probe&) {
    // Limited to frame 1, as the hook runs every frame and would otherwise keep adding probes.
    if (engine.frame() == 1) probe("from step");
  };
  a.on_press_do = [&](Probe&) { probe("from press"); };
  input(InputKind::PointerDown, 500, 500);
  // The probe made in the step phase is drawn in this same frame but has no step yet, while the
  // one made by the press has both.
  EXPECT_EQ(frame_log(true), (Log{"a press", "a enter", "a step", "from press step", "a draw", "from press draw",
                                  "from step draw"}));
  EXPECT_EQ(frame_log(), (Log{"a step", "from press step", "from step step"}));
}

TEST_F(EngineTest, ADestroyedElementGetsNoMoreCallsAndLeavesAtTheEndOfThePhase) {
  Probe& a = probe("a");
  Probe& b = probe("b");
  Probe& c = probe("c");
  // Taken beforehand, so that the lookup needs nothing from b once it is destroyed.
  const long b_id = b.id();
  std::size_t live_after_destroy = 0;
  a.on_step_do = [&](Probe&) {
    if (engine.frame() != 2) return;
    b.destroy();
    // The destroyed element drops out of the live ones at once, leaving a and c, although its
    // on_destroy is called only after the steps.
    live_after_destroy = engine.elements().size();
    EXPECT_EQ(engine.find(b_id), nullptr);
  };
  // A going element may take others with it.
  b.on_destroy_do = [&](Probe&) { c.destroy(); };
  frame_log();
  // c still steps, because b takes it along only from its own on_destroy at the end of the phase.
  // c's on_destroy follows in the same clearing, before the drawing.
  EXPECT_EQ(frame_log(true), (Log{"a step", "c step", "b destroy", "c destroy", "a draw"}));
  EXPECT_EQ(live_after_destroy, 2u);
  EXPECT_EQ(engine.elements(), (std::vector<eng::Element*>{&a}));
  EXPECT_EQ(engine.count_kind("probe"), 1u);
}

TEST_F(EngineTest, AScreenChangeDestroysEverythingAndBuildsTheNewScreenAfresh) {
  int built_one = 0;
  eng::SystemId sys = eng::kNoSystem;
  engine.add_screen("one", [&](eng::Engine& e) {
    ++built_one;
    probe("of one");
    sys = e.create_particle_system(0);
    eng::ParticleType t;
    e.burst(sys, t, 10, 10, 50);
  });
  engine.add_screen("two", [&](eng::Engine& e) {
    probe("of two");
    e.goto_screen("three");  // a change asked for by a build follows at once
  });
  engine.add_screen("three", [&](eng::Engine&) { probe("of three"); });
  engine.goto_screen("one");
  frames(1);
  ASSERT_EQ(engine.screen(), "one");
  EXPECT_EQ(engine.particle_count(), 50u);

  Probe& leaver = *engine.all<Probe>().at(0);
  // An element created during the teardown must not slip into the new screen: it is destroyed in
  // turn without ever stepping.
  leaver.on_destroy_do = [&](Probe&) { probe("made while going"); };
  engine.goto_screen("two");
  // Screen two is built and torn down within this one change. The probe of screen three exists by
  // then but has not stepped, so it logs nothing.
  EXPECT_EQ(frame_log(), (Log{"of one step", "of one destroy", "made while going destroy", "of two destroy"}));
  EXPECT_EQ(engine.screen(), "three");
  EXPECT_EQ(engine.count_kind("probe"), 1u);
  EXPECT_FALSE(engine.particle_system_exists(sys));
  EXPECT_EQ(engine.particle_count(), 0u);

  engine.goto_screen("one");
  frames(1);
  EXPECT_EQ(built_one, 2);
  EXPECT_EQ(engine.particle_count(), 50u);
  // An unknown name is refused by the call itself, not later when the change would happen.
  EXPECT_THROW(engine.goto_screen("nowhere"), std::invalid_argument);
}

TEST_F(EngineTest, FindAndExistsSeeOnlyLiveElements) {
  Probe& a = probe("a");
  const long id = a.id();
  EXPECT_EQ(engine.find(id), &a);
  EXPECT_TRUE(engine.exists(&a));
  EXPECT_NE(a.id(), 0);
  EXPECT_EQ(engine.first<Probe>(), &a);
  a.destroy();
  // Destroying hides the element at once. After the frame below it has left, so from there on only
  // the saved id is used.
  EXPECT_FALSE(engine.exists(&a));
  frames(1);
  EXPECT_EQ(engine.find(id), nullptr);
  EXPECT_EQ(engine.first<Probe>(), nullptr);
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

// What is worked out from the screen's elements (the keyboard's Tab order) is
// kept while this count stands still: it must move with every join, leave and input.
TEST_F(EngineTest, TheCountOfChangesGrowsWithElementsComingAndGoingAndWithInputOnly) {
  Probe& a = probe("a", 100, 100);
  // Runs one frame first, so that the joining of a is not part of the count the quiet frames are
  // compared with.
  frames(1);
  long at = engine.changes();
  frames(3);
  EXPECT_EQ(engine.changes(), at) << "frames alone";
  Probe& b = probe("b", 300, 300);
  EXPECT_GT(engine.changes(), at) << "an element joins";
  // The count is read anew before each event, so each growth is put down to that event alone.
  at = engine.changes();
  b.on_step_do = [](Probe& self) { self.destroy(); };
  frames(1);
  EXPECT_GT(engine.changes(), at) << "an element leaves in its step";
  at = engine.changes();
  // The press hits a, which has no hook and changes nothing, so the growth comes from the input
  // itself.
  input(eng::InputKind::PointerDown, 100, 100);
  frames(1);
  EXPECT_GT(engine.changes(), at) << "input";
  (void)a;
}

}  // namespace
}  // namespace engine_test
