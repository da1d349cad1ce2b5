#include "screen/clear_effects.h"

#include "screen/frames.h"
#include "screen/game.h"

namespace {

class ClearEffectsTimer : public eng::Element {
 public:
  explicit ClearEffectsTimer(Game& g) : g_(g) {
    kind = "clear-effects timer";
    visible = false;
  }
  void on_create() override { set_timer(0, kFramesPerSecond); }
  void on_timer(int) override {
    g_.state.screen.undo_pressed = 0;
    destroy();
  }

 private:
  Game& g_;
};

}  // namespace

void raise_clear_effects(Game& g) {
  g.state.screen.undo_pressed = 1;
  ++g.refs.clear_effects_raises;
  g.engine.create<ClearEffectsTimer>(0, 0, g);
}

ClearEffectsWatch::ClearEffectsWatch(const Game& g)
    : raises_seen_(g.refs.clear_effects_raises), up_at_creation_(g.state.screen.undo_pressed == 1) {}

bool ClearEffectsWatch::raised(const Game& g) {
  if (g.state.screen.undo_pressed != 1) {
    up_at_creation_ = false;  // any later rise is one to obey
    return false;
  }
  // A raise counted after creation, or a flag that was down at creation (or
  // has been down since) and is up now.
  return g.refs.clear_effects_raises != raises_seen_ || !up_at_creation_;
}
