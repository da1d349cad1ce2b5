#include "startup/ui/program.h"

#include "art/load_art.h"
#include "screens/menu.h"
#include "sound/load_sounds.h"
#include "startup/ui/aaa_gameinit.h"
#include "startup/ui/game.h"
#include "startup/ui/match_setup.h"

void register_screens(Game& g) {
  eng::Engine& e = g.engine;
  e.add_screen(kBootScreen, [&g](eng::Engine& engine) {
    load_art(engine);
    load_sounds(engine);
    aaa_gameinit(g);
  });
  e.add_screen(kMenuScreen, [&g](eng::Engine&) { build_menu_screen(g); });
  e.add_screen(kGameScreen, [&g](eng::Engine&) { build_game_screen(g); });
}

void start_program(Game& g) {
  register_screens(g);
  g.engine.goto_screen(kBootScreen);
}
