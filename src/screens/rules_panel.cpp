#include "screens/rules_panel.h"

#include "engine/engine.h"
#include "screen/game.h"

namespace {
constexpr double kMargin = 60;  // paper round the text
}  // namespace

const std::string& RulesPanel::text() {
  // The lines end in "\r\n"; the compiler joins the pieces into one literal.
  static const std::string rules =
      "Rules \r\n\r\n"
      "1) Form words with tiles of your color.\r\n"
      "2) Block your opponent from doing the same.  \r\n"
      "3) Words may be formed in any direction (including backwards) \r\n"
      "but you may not use your opponent's tiles to form your words.\r\n\r\n"
      "Scoring\r\n3 Letter Word: 3 Points\r\n"
      "4 Letter Word: 9 Points\r\n5 Letter Word: 27 Points\r\n\r\n"
      "* You may tap screen or swipe your tile to flip it and get a new letter\r\n"
      "\r\nClick to close";
  return rules;
}

RulesPanel::RulesPanel(Game& g) : Overlay(g) {
  kind = "rules panel";
  depth = overlay_depth::kRules;
}

eng::TextStyle RulesPanel::text_style(const Game& g) {
  const Display& d = g.state.display;
  // The profile's text factor, smaller with the profile's general scale; the
  // wrap width grows as the scale shrinks, so the text is about as wide on every
  // profile (some 830 to 900 units).
  eng::TextStyle style =
      eng::centred_style(eng::Font::Cartoon65, eng::kBlack, d.rules_text_size * 0.85 * d.theratio / 0.7);
  style.wrap_width = d.rulesll * d.w;
  return style;
}

void RulesPanel::on_create() {
  Overlay::on_create();
  // The sheet fits the text with a margin; it is also the touch area.
  const eng::TextStyle style = text_style(g_);
  const eng::TextSize t = engine().measure_text(text(), style);
  const double half_w = t.width * style.xscale / 2 + kMargin, half_h = t.height * style.yscale / 2 + kMargin;
  hit_box = Box{-half_w, -half_h, half_w, half_h};
}

void RulesPanel::draw() {
  draw_dim(g_);
  draw_panel_sheet(g_, x, y, hit_box->right - hit_box->left, hit_box->bottom - hit_box->top);
  engine().draw_text(x, y, text(), text_style(g_));
}

void show_rules_panel(Game& g) {
  if (g.engine.first<RulesPanel>()) return;
  const Display& d = g.state.display;
  g.engine.create<RulesPanel>(d.w / 2, d.adjustedh / 2, g);
}
