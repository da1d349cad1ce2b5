// Speed, direction and gravity after the step, and pictures that animate.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"

namespace engine_test {
namespace {

// Sets speed, gravity or picture fields on elements, steps the engine by whole frames and compares
// where they end up with values worked out by hand. Directions are in degrees counter-clockwise
// while y grows downwards, so 270 is straight down. The velocity setters are checked at once, with
// no frame in between.
TEST_F(EngineTest, SpeedDirectionAndGravityMoveAnElementEveryFrame) {
  struct Case {
    double speed, direction, gravity, gravity_direction;
    double dx, dy;  // after three frames
  };
  // Three frames at speed 2 cover 6 units, and at 45 degrees each axis gets 6 / sqrt(2), about
  // 4.24.
  const double d = 3 * 2 / std::sqrt(2.0);
  const Case cases[] = {
      {2, 0, 0, 270, 6, 0},
      {2, 90, 0, 270, 0, -6},     // 90 is up the screen
      {2, 180, 0, 270, -6, 0},
      {2, 270, 0, 270, 0, 6},
      {2, 45, 0, 270, d, -d},
      {0, 0, 1, 270, 0, 6},       // gravity gathers before the move: 1 + 2 + 3
      {2, 0, 0.5, 270, 6, 3},     // 0.5 + 1 + 1.5 down while going right
      {0, 0, 1, 0, 6, 0},
      {-2, 0, 0, 270, -6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " " << c.direction << " " << c.gravity << " " << c.gravity_direction);
    eng::Element& e = engine.create<eng::Element>(100, 100);
    e.speed = c.speed;
    e.direction = c.direction;
    e.gravity = c.gravity;
    e.gravity_direction = c.gravity_direction;
    frames(3);
    EXPECT_NEAR(e.x - 100, c.dx, 1e-9);
    EXPECT_NEAR(e.y - 100, c.dy, 1e-9);
    e.destroy();
  }
}

// Compared exactly, because a cosine of 270 degrees that came out as a tiny non-zero number would
// let x drift as the speed grows.
TEST_F(EngineTest, StraightFallsStayExactlyStraight) {
  eng::Element& e = engine.create<eng::Element>(123.25, 0);
  e.gravity = 0.3;
  frames(500);
  EXPECT_EQ(e.x, 123.25);
  EXPECT_EQ(e.direction, 270);
}

TEST_F(EngineTest, VelocityAndMoveTowardsSetSpeedAndDirection) {
  eng::Element& e = engine.create<eng::Element>(0, 0);
  e.set_velocity(3, -4);
  EXPECT_DOUBLE_EQ(e.speed, 5);
  EXPECT_DOUBLE_EQ(e.hspeed(), 3);
  EXPECT_DOUBLE_EQ(e.vspeed(), -4);
  // The target is straight below (0, 0), and the speed of 2 replaces the earlier 5.
  e.move_towards(0, 10, 2);
  EXPECT_EQ(e.direction, 270);
  EXPECT_EQ(e.speed, 2);
  e.set_velocity(0, 0);
  EXPECT_EQ(e.speed, 0);
  EXPECT_EQ(e.direction, 270);  // at rest the direction is kept
}

TEST_F(EngineTest, PicturesAnimateBothWaysAndReportEachPassOfTheirEnd) {
  struct Case {
    double speed;
    double start;
    std::vector<double> frames_seen;
    int ends;
  };
  // Positions wrap within three frames: from 0 at -1 the first step already passes the end and
  // lands on 2, then 1, 0 and a second wrap. At 0.5, 2.5 is still inside the last frame.
  const Case cases[] = {
      {1, 0, {1, 2, 0, 1}, 1},
      {-1, 0, {2, 1, 0, 2}, 2},
      {0.5, 1, {1.5, 2, 2.5, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    for (eng::Element* e : engine.elements()) e->destroy();
    Probe& p = probe("p");
    p.picture = picture("three", 10, 10, 3);
    p.anim_speed = c.speed;
    p.frame = c.start;
    // Ends logged by an earlier case would otherwise be counted again.
    log.clear();
    std::vector<double> seen;
    for (std::size_t i = 0; i < c.frames_seen.size(); ++i) {
      frames(1);
      seen.push_back(p.frame);
    }
    EXPECT_EQ(seen, c.frames_seen);
    EXPECT_EQ(std::count(log.begin(), log.end(), "p animation end"), c.ends);
  }
}

}  // namespace
}  // namespace engine_test
