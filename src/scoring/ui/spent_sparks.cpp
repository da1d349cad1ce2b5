/*
 * Polls handed-over particle systems and destroys each one when its particle count reaches zero. A
 * single hidden element does this, created on the first hand-over and reused while it is alive;
 * destroying it removes whatever it still holds. Emission should have ended before the hand-over,
 * since a running stream would keep the count above zero.
 */
#include "scoring/ui/spent_sparks.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "screen/game.h"

namespace {

// An invisible keeper of spent effects, one per game screen.
class SpentSparks : public eng::Element {
 public:
  SpentSparks() {
    kind = "spent sparks";
    visible = false;
  }
  void keep(eng::SystemId s) { systems_.push_back(s); }

  void step() override {
    eng::Engine& e = engine();
    std::erase_if(systems_, [&e](eng::SystemId s) {
      // Existence is tested before the count, so a stale id is dropped without being queried.
      if (!e.particle_system_exists(s)) return true;  // removed by the end of the match or an undo
      if (e.particle_count(s) > 0) return false;
      e.destroy_particle_system(s);
      return true;
    });
  }
  void on_destroy() override {
    for (eng::SystemId s : systems_)
      if (engine().particle_system_exists(s)) engine().destroy_particle_system(s);
    systems_.clear();
  }
  void draw() override {}

 private:
  std::vector<eng::SystemId> systems_;
};

}  // namespace

void retire_spark_effect(Game& g, eng::SystemId system) {
  eng::Engine& e = g.engine;
  if (system == eng::kNoSystem || !e.particle_system_exists(system)) return;
  SpentSparks* keeper = nullptr;
  // A keeper no longer alive is passed over, as it might never step again.
  for (SpentSparks* k : e.all<SpentSparks>())
    if (k->alive()) keeper = k;
  if (keeper == nullptr) keeper = &e.create<SpentSparks>(0, 0);
  keeper->keep(system);
}
