#include "screens/leave_dialog.h"

#include "screen/clear_effects.h"
#include "endgame/ui/trail_effects.h"
#include "endgame/ui/victory.h"
#include "engine/engine.h"
#include "screens/rules_panel.h"
#include "screen/game.h"

namespace {
constexpr double kWidth = 900, kHalfHeight = 230;  // the sheet on a phone
}  // namespace

// It takes the touches over it without answering them, so that a tap that
// misses its buttons places nothing on the board behind it.
LeaveDialog::LeaveDialog(Game& g) : Overlay(g) { kind = "leave dialog"; }


void LeaveDialog::on_create() {
  Overlay::on_create();
  const double s = overlay_scale(g_);
  hit_box = Box{-kWidth / 2, -kHalfHeight * s, kWidth / 2, kHalfHeight * s};
  // The answers look like every other button: white on the button picture.
  const eng::TextStyle big = overlay_text(g_, 52, eng::kWhite);
  const double by = y + 100 * s;
  Game& g = g_;
  auto& yes = engine().create<OverlayButton>(x - 200, by, g, "Yes", big, true, OverlayButton::When::release,
                                             [&g] { leave_match(g); });
  yes.kind = "yes";
  yes.set_width(320 * s);
  adopt_part(yes);
  auto& no = engine().create<OverlayButton>(x + 200, by, g, "No", big, true, OverlayButton::When::release,
                                            [this] { close(); });
  no.kind = "no";
  no.set_width(320 * s);
  adopt_part(no);
  focus_first_on(no);
}

void LeaveDialog::draw() {
  draw_dim(g_);
  draw_panel_sheet(g_, x, y, kWidth, 2 * kHalfHeight * overlay_scale(g_));
  engine().draw_text(x, y - 90 * overlay_scale(g_), kText, overlay_text(g_, 36, eng::kBlack));
}

void show_leave_dialog(Game& g) {
  if (g.engine.first<LeaveDialog>()) return;
  const Display& d = g.state.display;
  g.engine.create<LeaveDialog>(d.w / 2, d.layout_height / 2, g);
}

void leave_match(Game& g) {
  eng::Engine& e = g.engine;
  MatchRules& m = g.state.match;
  ScreenState& screen = g.state.screen;
  // The victory spiral and its effect.
  remove_victory(g);
  // The dialog with "No", both sides' word celebrations and the rules panel.
  for (LeaveDialog* d : e.all<LeaveDialog>()) d->destroy();
  for (eng::Element* el : e.elements())
    if (el->kind == "no") el->destroy();
  remove_trails(g);
  remove_score_popups(g);
  for (RulesPanel* r : e.all<RulesPanel>()) r->destroy();
  // No lock; the chosen settings in force again.
  screen.panel_up = 0;
  g.state.position.tiles_left = g.state.settings.tiles_per_side;
  m.defense = g.state.settings.chosen_strategy_weight;
  m.difficulty = g.state.settings.chosen_level;
  // The sparks of the eight word-celebration effects.
  for (std::size_t L = 2; L <= 5; ++L) {
    for (eng::SystemId sys : {g.refs.player_systems[L], g.refs.comp_systems[L]})
      if (sys != eng::kNoSystem && e.particle_system_exists(sys)) e.clear_particles(sys);
  }
  // The clear-effects flag, so that what watches it goes.
  raise_clear_effects(g);
  // The menu, whose back key takes over; "Yes" goes with this screen.
  e.goto_screen(kMenuScreen);
  for (eng::Element* el : e.elements())
    if (el->kind == "yes") el->destroy();
}
