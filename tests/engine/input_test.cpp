// How input reaches the elements: press to the topmost, release over and
// anywhere, enter and leave, the right button held, wheel, back key and quit.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace engine_test {
namespace {

using eng::InputKind;

TEST_F(EngineTest, APressGoesToTheTopmostElementThatTakesInputOnly) {
  struct Case {
    int depth_a, depth_b;
    bool input_a, input_b, visible_a;
    const char* pressed;
  };
  const Case cases[] = {
      {0, 0, true, true, true, "b"},     // equal depth: the later one is in front
      {-1, 0, true, true, true, "a"},    // smaller depth is in front
      {-1, 5, false, true, true, "b"},   // an element without input is passed over
      {-1, 0, true, true, false, "a"},   // visibility does not matter for input
      {0, 0, false, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth_a << " " << c.depth_b << " " << c.input_a << c.input_b << c.visible_a);
    for (eng::Element* e : engine.elements()) e->destroy();
    frames(1);
    Probe& a = probe("a", 300, 300, c.depth_a);
    Probe& b = probe("b", 320, 320, c.depth_b);
    a.takes_input = c.input_a;
    b.takes_input = c.input_b;
    a.visible = c.visible_a;
    log.clear();
    input(InputKind::PointerDown, 310, 310);
    frames(1);
    Log presses;
    for (const auto& l : log)
      if (l.ends_with(" press")) presses.push_back(l);
    EXPECT_EQ(presses, c.pressed[0] ? Log{std::string(c.pressed) + " press"} : Log{});
    EXPECT_TRUE(engine.mouse_down());
  }
}

// Only the topmost element under the pointer is released over: what a panel
// covers never takes a touch that ends on the panel.
TEST_F(EngineTest, AReleaseGoesOverToTheTopmostThenAnywhereToEveryElement) {
  Probe& front = probe("front", 300, 300, 0);
  probe("back", 310, 310, 5);
  probe("away", 900, 900, 0);
  probe("passive", 300, 300, 9).takes_input = false;
  // An element that a release creates under the pointer does not get that release.
  front.on_release_do = [&](Probe&) { probe("new", 300, 300, -1); };
  input(InputKind::PointerUp, 305, 305);
  EXPECT_EQ(frame_log(), (Log{"front release", "front release anywhere", "back release anywhere",
                              "away release anywhere", "passive release anywhere", "front enter", "back enter",
                              "new enter", "front step", "back step", "away step", "passive step", "new step"}));
  EXPECT_FALSE(engine.mouse_down());
  EXPECT_EQ(engine.mouse_x(), 305);
}

TEST_F(EngineTest, ThePointerEntersAndLeavesOnceAndNotBeforeItHasBeenAnywhere) {
  probe("a", 0, 0);  // under the pointer's starting point
  frames(2);
  input(InputKind::PointerMove, 500, 500);
  input(InputKind::PointerMove, 20, 20);
  EXPECT_EQ(frame_log(), (Log{"a enter", "a step"}));
  input(InputKind::PointerMove, 30, 30);
  EXPECT_EQ(frame_log(), (Log{"a step"}));
  EXPECT_TRUE(engine.first<Probe>()->pointer_over());
  input(InputKind::PointerMove, 500, 500);
  EXPECT_EQ(frame_log(), (Log{"a leave", "a step"}));
}

TEST_F(EngineTest, TheRightButtonIsHeldEveryFrameIncludingThatOfAShortClick) {
  probe("a", 900, 900);
  auto held_frames = [&](int n) {
    int held = 0;
    for (int i = 0; i < n; ++i) {
      const Log l = frame_log();
      held += static_cast<int>(std::count(l.begin(), l.end(), "a right held"));
    }
    return held;
  };
  input(InputKind::RightDown);
  input(InputKind::RightUp);
  EXPECT_EQ(held_frames(3), 1);
  input(InputKind::RightDown);
  EXPECT_EQ(held_frames(3), 3);
  EXPECT_TRUE(engine.right_down());
  input(InputKind::RightUp);
  EXPECT_EQ(held_frames(3), 0);
}

TEST_F(EngineTest, WheelAndBackKeyGoToEveryElementAndQuitEndsTheProgram) {
  probe("a", 100, 100);
  probe("b", 900, 900).takes_input = false;
  input(InputKind::WheelDown);
  input(InputKind::BackKey);
  EXPECT_EQ(frame_log(), (Log{"a wheel", "b wheel", "a back", "b back", "a step", "b step"}));
  EXPECT_FALSE(engine.quit_requested());
  input(InputKind::Quit);
  frames(1);
  EXPECT_TRUE(engine.quit_requested());
}

TEST(ElementHitTest, PictureBoundsAroundTheOriginAtScaleOrTheHitBox) {
  auto backend = eng::make_headless_backend(540, 960);
  Rng rng;
  eng::Engine engine(*backend, rng);
  eng::PictureDef def;
  def.name = "tile";
  def.frames.emplace_back(100, 50);
  def.origin_x = 0;
  def.origin_y = 10;
  const eng::PictureId corner = engine.add_picture(def);
  def.name = "centred";
  def.origin_x = def.origin_y = -1;
  const eng::PictureId centred = engine.add_picture(def);
  struct Case {
    eng::PictureId picture;
    double xscale, yscale;
    bool with_box;
    double px, py;
    bool inside;
  };
  const Case cases[] = {
      {corner, 1, 1, false, 1099, 995, true},    // origin (0, 10): the picture spans x 1000..1100, y 990..1040
      {corner, 1, 1, false, 999, 1000, false},
      {corner, 1, 1, false, 1050, 1041, false},
      {corner, 2, 2, false, 1199, 1059, true},   // scale grows it away from the origin
      {corner, -1, 1, false, 950, 1000, true},   // a mirrored picture lies left of the origin
      {corner, -1, 1, false, 1050, 1000, false},
      {centred, 1, 1, false, 951, 1024, true},
      {centred, 1, 1, false, 1051, 1000, false},
      {centred, 1, 1, true, 1015, 1000, true},   // the box (-20..20) replaces the picture's bounds
      {centred, 1, 1, true, 1030, 1000, false},
      {eng::kNoPicture, 1, 1, false, 1000, 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " scale " << c.xscale);
    eng::Element& e = engine.create<eng::Element>(1000, 1000);
    e.picture = c.picture;
    e.xscale = c.xscale;
    e.yscale = c.yscale;
    if (c.with_box) e.hit_box = eng::Element::Box{-20, -20, 20, 20};
    EXPECT_EQ(e.contains_point(c.px, c.py), c.inside);
  }
}

}  // namespace
}  // namespace engine_test
