#include "app/program.h"

#include "art/load_art.h"
#include "board/ui/board_cursor.h"
#include "screens/key_focus.h"
#include "screens/menu.h"
#include "sound/load_sounds.h"
#include "startup/ui/start_game.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "game/match_setup.h"
#include "game/turn_flow.h"

namespace {

// Particle systems go with the screen that was showing, so the game screen
// makes its word-celebration and victory effects afresh each time it is built.
void create_effect_systems(Game& g) {
  eng::Engine& e = g.engine;
  g.refs.victory = e.create_particle_system(depth::kVictory);
  for (std::size_t L = 2; L <= 5; ++L) {
    g.refs.player_systems[L] = e.create_particle_system(depth::kCelebration);
    g.refs.comp_systems[L] = e.create_particle_system(depth::kCelebration);
  }
}

}  // namespace

void register_screens(Game& g) {
  eng::Engine& e = g.engine;
  e.add_screen(kBootScreen, [&g](eng::Engine& engine) {
    load_art(engine);
    load_sounds(engine);
    start_game(g);
  });
  e.add_screen(kMenuScreen, [&g](eng::Engine&) { build_menu_screen(g); });
  e.add_screen(kGameScreen, [&g](eng::Engine&) {
    finish_lexicon(g.state);  // the computer and the scoring use it from the start
    create_effect_systems(g);
    build_game_screen(g);
    g.engine.create<KeyFocus>(0, 0, g, g.engine.first<BoardCursor>());
  });
}

void start_program(Game& g) {
  g.turns = &match_turns();
  register_screens(g);
  g.engine.goto_screen(kBootScreen);
}
