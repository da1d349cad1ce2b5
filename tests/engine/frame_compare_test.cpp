// Which frames a window draws and shows: those that differ from the one on
// screen by a visible step, and the exact frame where things come to rest.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/frame_compare.h"

namespace {

eng::DrawList frame(double cloud_x, const std::string& score = "12", double tile_alpha = 1) {
  eng::DrawList list;
  eng::SpriteCmd cloud;
  cloud.picture = 3;
  cloud.x = cloud_x;
  cloud.y = 200;
  list.add(cloud);
  list.add(eng::RectCmd{0, 1500, 1080, 1600, eng::kBlack, 0.5});
  eng::TextCmd text;
  text.text = score;
  text.x = 100;
  text.y = 1550;
  text.width = 60;
  text.height = 40;
  list.add(text);
  eng::SpriteCmd tile;
  tile.picture = 4;
  tile.alpha = tile_alpha;
  list.add(tile);
  return list;
}

TEST(LooksTheSame, OnlyWithinTheToleranceAndWithTheSameThingsDrawn) {
  const eng::DrawList base = frame(100);
  struct Case {
    const char* what;
    std::function<void(eng::DrawList&)> change;
    bool same;
  } cases[] = {
      {"nothing", [](eng::DrawList&) {}, true},
      {"a drift within the tolerance", [](eng::DrawList& l) { l.sprites[0].x += 0.9; }, true},
      {"a move beyond it", [](eng::DrawList& l) { l.sprites[0].x += 1.1; }, false},
      {"another frame of a picture", [](eng::DrawList& l) { l.sprites[0].frame = 1; }, false},
      {"another picture", [](eng::DrawList& l) { l.sprites[1].picture = 5; }, false},
      {"a visible fade", [](eng::DrawList& l) { l.sprites[1].alpha = 0.99; }, false},
      {"a turn of a large picture", [](eng::DrawList& l) { l.sprites[0].angle = 0.5; }, false},
      {"a growth of a large picture", [](eng::DrawList& l) { l.sprites[0].xscale = 1.01; }, false},
      {"another text", [](eng::DrawList& l) { l.texts[0].text = "15"; }, false},
      {"a rectangle's colour", [](eng::DrawList& l) { l.rects[0].colour = eng::kWhite; }, false},
      {"the background", [](eng::DrawList& l) { l.background = eng::kBlack; }, false},
      {"one thing more", [](eng::DrawList& l) { l.add(eng::RectCmd{}); }, false},
      {"the same things in another order",
       [](eng::DrawList& l) { std::swap(l.order[0], l.order[1]); }, false},
  };
  for (const Case& c : cases) {
    eng::DrawList next = base;
    c.change(next);
    EXPECT_EQ(eng::looks_the_same(base, next, 1.0), c.same) << c.what;
  }
}

TEST(FrameGate, ShowsChangesADriftOnceItAddsUpAndTheExactFrameAtRest) {
  eng::FrameGate gate;
  const double tol = 1.0;
  EXPECT_TRUE(gate.should_show(frame(100), tol)) << "the first frame";
  EXPECT_FALSE(gate.should_show(frame(100), tol)) << "a still screen";
  // A cloud drifting 0.3 units a frame is shown every fourth frame, once it has moved more than 1.
  int shown = 0;
  for (int i = 1; i <= 30; ++i) shown += gate.should_show(frame(100 + 0.3 * i), tol) ? 1 : 0;
  EXPECT_EQ(shown, 7);
  // Anything else changing is shown at once.
  EXPECT_TRUE(gate.should_show(frame(109, "15"), tol));
  // A drift that stops a fraction away from the frame shown: the frame at rest is shown once.
  EXPECT_FALSE(gate.should_show(frame(109.5, "15"), tol));
  EXPECT_TRUE(gate.should_show(frame(109.5, "15"), tol));
  EXPECT_FALSE(gate.should_show(frame(109.5, "15"), tol));
  // A window that lost its picture shows the next frame whatever it is.
  gate.invalidate();
  EXPECT_TRUE(gate.should_show(frame(109.5, "15"), tol));
}

}  // namespace
