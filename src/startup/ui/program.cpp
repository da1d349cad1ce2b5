#include "startup/ui/program.h"

#include "art/load_art.h"
#include "screens/menu.h"
#include "sound/load_sounds.h"
#include "startup/ui/aaa_gameinit.h"
#include "startup/ui/depths.h"
#include "startup/ui/game.h"
#include "startup/ui/match_setup.h"

namespace {

// Particle systems go with the screen that was showing, so the game screen
// gets fresh word-celebration and victory effects each time it is built.
void recreate_effect_systems(Game& g) {
  eng::Engine& e = g.engine;
  auto fresh = [&e](eng::SystemId& id, int depth) {
    if (id == eng::kNoSystem || !e.particle_system_exists(id)) id = e.create_particle_system(depth);
  };
  fresh(g.refs.victory, depth::kVictory);
  for (int L = 2; L <= 5; ++L) {
    fresh(g.refs.player_systems[static_cast<std::size_t>(L)], depth::kCelebration);
    fresh(g.refs.comp_systems[static_cast<std::size_t>(L)], depth::kCelebration);
  }
}

}  // namespace

void register_screens(Game& g) {
  eng::Engine& e = g.engine;
  e.add_screen(kBootScreen, [&g](eng::Engine& engine) {
    load_art(engine);
    load_sounds(engine);
    aaa_gameinit(g);
  });
  e.add_screen(kMenuScreen, [&g](eng::Engine&) { build_menu_screen(g); });
  e.add_screen(kGameScreen, [&g](eng::Engine&) {
    recreate_effect_systems(g);
    build_game_screen(g);
  });
}

void start_program(Game& g) {
  register_screens(g);
  g.engine.goto_screen(kBootScreen);
}
