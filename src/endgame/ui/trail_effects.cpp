/*
 * Takes word trails and score pop-ups off the screen: particle systems through their stored ids,
 * elements by their kind.
 */
#include "endgame/ui/trail_effects.h"

#include <initializer_list>
#include <string>

#include "screen/game.h"

namespace {

// The id is reset even if the engine has already dropped the system, so a repeated call does
// nothing.
void destroy_system(eng::Engine& e, eng::SystemId& s) {
  if (s != eng::kNoSystem && e.particle_system_exists(s)) e.destroy_particle_system(s);
  s = eng::kNoSystem;
}

void remove_kinds(Game& g, std::initializer_list<const char*> kinds) {
  for (eng::Element* e : g.engine.elements())
    for (const char* k : kinds)
      if (e->kind == k) e->destroy();
}

}  // namespace

void stop_trail_effects(Game& g) {
  for (int L = 2; L <= 5; ++L) {
    destroy_system(g.engine, g.refs.Sname[static_cast<std::size_t>(L)]);
    destroy_system(g.engine, g.refs.Sname_comp[static_cast<std::size_t>(L)]);
  }
}

void remove_trails(Game& g) {
  stop_trail_effects(g);
  remove_kinds(g, {"word trail", "comp word trail"});
}

void remove_score_popups(Game& g) { remove_kinds(g, {"score pop-up", "comp score pop-up"}); }
