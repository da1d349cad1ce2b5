#include "screen/decorations.h"

#include <algorithm>

#include "screen/depths.h"
#include "screen/game.h"
#include "screen/screen_room.h"
#include "screen/legible.h"
#include "screen/outlined_text.h"

Cloud::Cloud(Game& g, bool first) : g_(g), first_(first) { kind = "cloud"; }

void Cloud::on_create() {
  picture = engine().picture("cloud");
  depth = depth::kCloud;
  xscale = yscale = g_.state.display.text_scale;
}

void Cloud::step() {
  // The drift speeds are kept from match to match, so the clouds go on the way they went.
  ScreenState& m = g_.state.screen;
  const double h = g_.state.display.h;
  double& speed = first_ ? m.first_cloud_speed : m.second_cloud_speed;
  y += speed;
  if (y < 0.2 * h) speed = 0.1;
  if (y > 0.7 * h) speed = -0.1;
}

namespace {
constexpr double kBelowBoard = 60;     // the greeting's top under board_bottom: below the word list's heading
constexpr double kScreenMargin = kScreenEdgeMargin + 4;  // kept free at the bottom of the screen, outline included
}  // namespace

Greeting::Greeting(Game& g) : g_(g) {
  kind = "greeting";
  depth = depth::kPanelText;
}

void Greeting::step() {
  if (g_.state.position.deck.turn_number >= 2) destroy();
}

void Greeting::draw() {
  const Display& d = g_.state.display;
  eng::Engine& e = engine();
  eng::TextStyle style;
  style.font = eng::Font::Cartoon65;
  style.halign = eng::HAlign::Center;
  style.valign = eng::VAlign::Top;
  style.xscale = style.yscale = message_scale(d, style.font, 0.6 * d.text_scale);
  style.wrap_width = 2 * d.side_margin;  // 0: every word on a line of its own
  style.line_sep = d.h / 14;
  style.colour = eng::kYellow;
  // Under the word list's heading (which stays readable while the greeting
  // shows: no move has scored yet), its lines closing up where the screen
  // ends sooner than h / 14 apart allows.
  const double top = y;
  const double line = e.measure_text("Ag", style).height;
  const double room = (d.visible_height - kScreenMargin - top) / style.yscale - line;
  // Where a word a line does not fit even touching (the tablet's short room),
  // the words share lines as wide as the word list's column.
  if (static_cast<double>(e.wrap_lines(kGreetingText, style).size() - 1) * line > room)
    style.wrap_width = (0.3 * d.w - 2 * kScreenEdgeMargin) / style.xscale;
  const double gaps = static_cast<double>(e.wrap_lines(kGreetingText, style).size() - 1);
  if (gaps > 0 && style.line_sep * gaps > room) style.line_sep = std::max(line, room / gaps);
  draw_outlined_text(e, x, top, kGreetingText, style);
}

void create_clouds_and_greeting(Game& g) {
  const Display& d = g.state.display;
  g.engine.create<Cloud>(0.2 * d.w, 0.2 * d.h, g, true);
  g.engine.create<Cloud>(0.8 * d.w, 0.69 * d.h, g, false);
  // Its lines hang from here, as far under the word list's heading as the heading hangs.
  g.engine.create<Greeting>(0.15 * d.w, d.board_bottom + word_lists_below_board(d) - 10 + kBelowBoard, g);
}
