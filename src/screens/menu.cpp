#include "screens/menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "screens/achievements_panel.h"
#include "screens/back_key.h"
#include "screens/high_score_panel.h"
#include "screens/key_focus.h"
#include "screens/menu_controls.h"
#include "screen/overlay.h"
#include "screens/rules_panel.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "screen/legible.h"
#include "screen/touch_area.h"
#include "store/ui/resume_match.h"

namespace {

// A decorative picture that takes no input.
class MenuPicture : public eng::Element {
 public:
  MenuPicture(eng::Engine& e, const char* name, double scale) {
    kind = "menu picture";
    picture = e.picture(name);
    xscale = yscale = scale;
  }
};

// Lays out one row of numbers centred on cx, `step` apart.
void number_row(Game& g, double cx, double y, double step, double scale, const std::string& setting,
                const std::vector<std::pair<std::string, double>>& items, const std::function<double()>& current) {
  const double first = cx - step * (static_cast<double>(items.size()) - 1) / 2;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto& n = g.engine.create<MenuNumber>(first + step * static_cast<double>(i), y, g, items[i].first, setting,
                                          items[i].second, current, scale, step);
    n.depth = depth::kTopBar;
  }
}

// How far down the menu starts: on a phone taller than the 1920 units the
// layout is made for, the columns stand in the middle of the screen's height
// (their content spans about 0.08 to 0.83 of it) instead of leaving the room
// at the bottom.
double menu_top(const Display& d) {
  if (d.visible_height <= d.h) return 0;
  return (1 - 0.83 - 0.08) / 2 * d.visible_height;
}

// The left column against the visible height: the logo, the five
// buttons and the decorative tiles.
void build_left_column(Game& g) {
  eng::Engine& e = g.engine;
  const Display& d = g.state.display;
  const double x = 0.22 * d.w + d.menu_column_shift;
  const double h = d.visible_height;
  const double r = d.menu_scale;
  const double top = menu_top(d);

  auto& logo = e.create<MenuPicture>(x, top + 0.09 * h, e, "logo", 0.72 * r);
  logo.depth = depth::kTopBar;

  struct Entry {
    const char* label;
    MenuButton::When when;
    std::function<void()> action;
  };
  const std::vector<Entry> entries = {
      {"New Game", MenuButton::When::press, [&g] { start_new_game(g); }},
      {"Load Game", MenuButton::When::release, [&g] { press_load_game(g); }},
      {"Rules", MenuButton::When::release, [&g] { show_rules_panel(g); }},
      {"High Scores", MenuButton::When::release, [&g] { show_high_score_panel(g); }},
      {"Achievements", MenuButton::When::release, [&g] { show_achievements_panel(g); }},
  };
  const eng::PictureId back = e.picture("button_wide");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const double y = top + (0.25 + 0.085 * static_cast<double>(i)) * h;
    auto& b = e.create<MenuButton>(x, y, g, entries[i].label, eng::centred_style(eng::Font::Cartoon65, eng::kWhite, 0.75 * r),
                                   420 * r, 0.07 * h, entries[i].when, entries[i].action);
    b.picture = back;
    b.xscale = 0.75 * r;
    b.yscale = 0.75 * r;
    b.depth = depth::kTopBar;
    widen_touch_area(b, 420 * r, kThumb);  // the hit area shrank with the picture's scale
  }

  auto& tiles = e.create<MenuPicture>(x, top + 0.8 * h, e, "menu_tiles", 0.6 * r);
  tiles.depth = depth::kTopBar;

  e.create<BackKey>(0, 0, g);
}

// The right column against layout_height: the setting rows, the check boxes,
// the toggles and Exit.
void build_right_column(Game& g) {
  eng::Engine& e = g.engine;
  GameState& s = g.state;
  const Display& d = s.display;
  const double cx = 0.705 * d.w + d.menu_column_shift / 2;
  const double h = d.layout_height;
  const double r = d.menu_scale;
  const double top = menu_top(d);
  const auto heading = eng::centred_style(eng::Font::Cartoon40, eng::kBlack, legible_scale(d, eng::Font::Cartoon40, 0.9 * r));

  auto label = [&](const std::string& text, double x, double y, const eng::TextStyle& style) {
    auto& l = e.create<MenuLabel>(x, y, g, text, style);
    l.depth = depth::kTopBar;
  };

  label("Grid Size", cx, top + 0.08 * h, heading);
  std::vector<std::pair<std::string, double>> sizes;
  for (int n = 5; n <= 15; ++n) sizes.push_back({std::to_string(n), n});
  number_row(g, cx, top + 0.125 * h, 53 * r, 0.8 * r, "ns", sizes, [&s] { return s.position.board.cells_per_side; });

  label("Computer Skill Level", cx, top + 0.19 * h, heading);
  std::vector<std::pair<std::string, double>> levels;
  for (int n = 1; n <= 10; ++n) levels.push_back({std::to_string(n), n});
  number_row(g, cx, top + 0.235 * h, 56 * r, 0.85 * r, "difficulty_set", levels, [&s] { return s.match.difficulty; });

  label("Computer Strategy", cx, top + 0.30 * h, heading);
  const double strategy_step = 52 * r;
  number_row(g, cx, top + 0.345 * h, strategy_step, 0.8 * r, "set_defense",
             {{"-3", 100}, {"-2", 4}, {"-1", 2}, {"0", 1}, {"1", 0.5}, {"2", 0.2}, {"3", 0}},
             [&s] { return s.settings.chosen_strategy_weight; });
  // At a readable size the two ends' labels no longer fit beside the row: they
  // stand under its two ends, half way down to the next heading.
  auto side = eng::centred_style(eng::Font::Cartoon40, eng::kBlack, legible_scale(d, eng::Font::Cartoon40, 0.5 * r));
  const double ends = 3.5 * strategy_step, side_y = top + (0.345 + 0.41) / 2 * h;
  side.halign = eng::HAlign::Left;
  label("Defensive", cx - ends, side_y, side);
  side.halign = eng::HAlign::Right;
  label("Offensive", cx + ends, side_y, side);

  label("Number of Letter Tiles", cx, top + 0.41 * h, heading);
  number_row(g, cx, top + 0.455 * h, 95 * r, 0.9 * r, "tl_set", {{"20", 20}, {"25", 25}, {"30", 30}, {"35", 35}},
             [&s] { return s.settings.tiles_per_side; });

  auto left_label = heading;
  left_label.halign = eng::HAlign::Left;
  const double box_x = cx + 230 * r;
  label("Go First?", cx - 250 * r, top + 0.535 * h, left_label);
  auto& first = e.create<MenuCheckBox>(box_x, top + 0.535 * h, g, "go_first", [&s] { return s.settings.go_first; });
  first.xscale = first.yscale = 0.8 * r;
  first.depth = depth::kTopBar;
  widen_touch_area(first, kThumb, kThumb, cx - 250 * r);  // the label beside the box ticks it too
  label("Score Two Letter Words?", cx - 250 * r, top + 0.61 * h, left_label);
  auto& two = e.create<MenuCheckBox>(box_x, top + 0.61 * h, g, "score_2_letter_words",
                                     [&s] { return s.settings.score_2_letter_words; });
  two.xscale = two.yscale = 0.8 * r;
  two.depth = depth::kTopBar;
  widen_touch_area(two, kThumb, kThumb, cx - 250 * r);

  // The music toggle, operated once: the music stops and it shows silenced.
  auto& music = e.create<MusicToggle>(cx - 200 * r, top + 0.74 * h, g);
  music.xscale = music.yscale = 0.9 * r;
  music.depth = depth::kTopBar;
  widen_touch_area(music, kThumb, kThumb);
  music.operate();
  auto& sound = e.create<SoundToggle>(cx - 40 * r, top + 0.74 * h, g);
  sound.xscale = sound.yscale = 0.9 * r;
  sound.depth = depth::kTopBar;
  widen_touch_area(sound, kThumb, kThumb);

  auto& exit = e.create<MenuButton>(cx + 190 * r, top + 0.74 * h, g, "Exit", eng::centred_style(eng::Font::Cartoon65, eng::kBlack, 0.8 * r),
                                    170 * r, std::max(90 * r, kThumb), MenuButton::When::press,
                                    [&e] { e.end_program(); });
  exit.depth = depth::kTopBar;
}

}  // namespace

void build_menu_screen(Game& g) {
  GameState& s = g.state;
  g.engine.set_background(eng::bgr(250, 244, 228));
  // The visible area, 1080 x visible_height, aligned to the top of the design space.
  g.engine.set_view(s.display.w, s.display.visible_height);
  // The chosen tile count back in force, and no panel up.
  s.position.tiles_left = s.settings.tiles_per_side;
  s.screen.panel_up = 0;
  // The left column by the visible height; the layout height for the right
  //    column and every later panel.
  build_left_column(g);
  s.display.layout_height = 0.97 * s.display.visible_height;
  build_right_column(g);
  g.engine.create<KeyFocus>(0, 0, g);
}

void start_new_game(Game& g) {
  remove_overlays(g);
  // The menu's notices go with its screen.
  g.state.screen.load_game = 0;
  g.engine.goto_screen(kGameScreen);
}
