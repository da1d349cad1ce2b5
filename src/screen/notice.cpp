#include "screen/notice.h"

#include <utility>

#include "screen/depths.h"
#include "screen/overlay.h"
#include "screen/game.h"

namespace {
constexpr double kTextScale = 0.7;             // Cartoon65 at 0.7: em 45.5
constexpr double kPanelWidth = 900, kPanelHeight = 700;    // the panel picture's size
constexpr double kMargin = 60;                 // text kept this far inside the panel's sides
}  // namespace

Notice::Notice(Game& g, NoticeLook look) : g_(g), look_(std::move(look)) {
  kind = look_.kind;
  depth = depth::kOverlay;
  takes_input = true;
}

void Notice::on_create() {
  picture = engine().picture("panel");
  xscale = look_.width / kPanelWidth;
  yscale = look_.height / kPanelHeight;
  if (look_.holds_rulesup) g_.state.screen.panel_up = 1;
}

void Notice::on_destroy() {
  if (!look_.holds_rulesup) return;
  // A notice that replaced this one may hold the board still.
  for (const Notice* n : engine().all<Notice>())
    if (n->look_.holds_rulesup) return;
  g_.state.screen.panel_up = 0;
}

eng::TextStyle Notice::text_style(const NoticeLook& look) {
  eng::TextStyle style = eng::centred_style(eng::Font::Cartoon65, eng::kBlack, kTextScale);
  style.wrap_width = (look.width - 2 * kMargin) / kTextScale;
  return style;
}

void Notice::draw() {
  if (closing_) return;
  draw_dim(g_);
  eng::Element::draw();
  engine().draw_text(x, y, look_.text, text_style(look_));
}

void Notice::on_press() {
  touch_.pressed();
  if (!look_.closes_on_press || closing_) return;
  // The touch that closes the notice must not reach the controls under it as
  // it ends: they ignore releases while panel_up is 1, for that one touch only.
  closing_ = true;
  takes_input = false;
  rulesup_before_ = g_.state.screen.panel_up;
  g_.state.screen.panel_up = 1;
}

void Notice::on_release_anywhere() {
  touch_.released_anywhere();
  if (!closing_) return;
  g_.state.screen.panel_up = rulesup_before_;
  destroy();
}

void Notice::on_release() {
  if (touch_.released() && !look_.closes_on_press) destroy();
}

Notice& show_notice(Game& g, NoticeLook look) {
  const Display& d = g.state.display;
  return g.engine.create<Notice>(d.w / 2, d.visible_height / 2, g, std::move(look));
}
