#include "endgame/ui/victory.h"

#include <cmath>

#include "endgame/ui/end_message.h"
#include "screen/frames.h"
#include "endgame/ui/victory_picture.h"
#include "screen/big_burst.h"
#include "screen/depths.h"
#include "screen/game.h"

namespace {

constexpr int kSparksPerFrame = 30;
constexpr int kClearAfter = 360;  // frames from the spiral's end to the sparks' removal

// Removes the victory effect 360 frames after the spiral has gone. Every new
// spiral and every removal of the victory takes its pending timers away, so a
// timer always belongs to the effect in g.refs.victory.
class VictoryTimer : public eng::Element {
 public:
  explicit VictoryTimer(Game& g) : g_(g) {
    kind = "victory timer";
    visible = false;
  }
  void on_create() override { set_timer(0, kClearAfter); }
  void on_timer(int) override {
    eng::SystemId& v = g_.refs.victory;
    if (v != eng::kNoSystem && g_.engine.particle_system_exists(v)) g_.engine.destroy_particle_system(v);
    v = eng::kNoSystem;
    destroy();
  }

 private:
  Game& g_;
};

class VictorySpiral : public eng::Element {
 public:
  explicit VictorySpiral(Game& g) : g_(g) {
    kind = "victory spiral";
    depth = depth::kVictory;
    visible = false;
  }

  void on_create() override {
    // The victory picture follows two seconds after the spiral's start.
    set_timer(0, 2 * kFramesPerSecond);
    // The fanfare.
    if (g_.state.settings.volume == 1) g_.engine.play_sound("victor", 0.7);
    // A new effect, in front of every other effect.
    g_.refs.victory = g_.engine.create_particle_system(depth::kVictory);
    // The spiral starts at angle 1 and radius 30 (members' defaults).
  }

  void step() override {
    const Display& d = g_.state.display;
    // Sparks at the current position.
    if (g_.engine.particle_system_exists(g_.refs.victory))
      g_.engine.burst(g_.refs.victory, spark_, x, y, kSparksPerFrame);
    // Out along the spiral around the centre of the design space (y grows downward).
    x = d.w / 2 + radius_ * std::cos(angle_);
    y = d.h / 2 + radius_ * std::sin(angle_);
    // 
    angle_ += 0.05;
    radius_ += 5;
    // Past 1000 (the 195th update) the spiral ends; its sparks are cleared later.
    if (radius_ > 1000) {
      g_.engine.create<VictoryTimer>(0, 0, g_);
      destroy();
    }
  }

  void on_timer(int) override {
    const Display& d = g_.state.display;
    // Above the end banner, so that it never covers the banner's texts.
    const EndBannerLayout l = end_banner_layout(g_, true);
    g_.engine.create<VictoryPicture>(d.w / 2, l.picture_y, g_, l.picture_scale);
  }

 private:
  Game& g_;
  eng::ParticleType spark_ = firework_star();
  double angle_ = 1, radius_ = 30;
};

void remove_kind(Game& g, const char* kind) {
  for (eng::Element* e : g.engine.elements())
    if (e->kind == kind) e->destroy();
}

}  // namespace

void start_victory_spiral(Game& g) {
  remove_victory(g);  // one victory effect at a time
  const Display& d = g.state.display;
  g.engine.create<VictorySpiral>(d.w / 2, d.h / 2, g);
}

void remove_victory(Game& g) {
  remove_kind(g, "victory spiral");
  remove_kind(g, "victory timer");
  eng::SystemId& v = g.refs.victory;
  if (v != eng::kNoSystem && g.engine.particle_system_exists(v)) g.engine.destroy_particle_system(v);
  v = eng::kNoSystem;
}
