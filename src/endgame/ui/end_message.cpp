#include "endgame/ui/end_message.h"

#include <algorithm>

#include "startup/ui/outlined_text.h"

#include "endgame/ui/clear_effects.h"
#include "endgame/ui/trail_effects.h"
#include "endgame/ui/victory.h"
#include "endgame/ui/victory_picture.h"
#include "startup/ui/depths.h"
#include "startup/ui/game.h"
#include "startup/ui/legible.h"

namespace {
bool tablet(const Game& g) { return g.state.display.is_tablet == 1; }
}  // namespace

namespace {
constexpr double kGap = 16;  // between the end's texts, the victory picture and the board's edge
}  // namespace

double end_message_y(const Game& g, bool victory) {
  // Three tenths down the board, raised where needed to stand clear above the
  // victory picture, but never starting above the board.
  const Board& b = g.state.board;
  const Display& d = g.state.display;
  const eng::TextStyle style = EndMessage::text_style(g);
  const double half_height = 0.5 * g.engine.measure_text(g.state.endgame.end_text, style).height * style.yscale;
  double y = d.Voffset + 0.3 * b.ns * b.squaresize;
  if (victory) y = std::min(y, victory_picture_y(g) - victory_picture_half_height(g) - kGap - half_height);
  return std::max(y, d.Voffset + kGap + half_height);
}

double play_again_y(const Game& g, bool victory) {
  // Three quarters down the layout height, or lower where the board or the
  // victory picture reaches that far: the button stands clear below both.
  const Display& d = g.state.display;
  const double half = PlayAgainButton::kHeight / 2;
  const double below =
      std::max(d.bottomedge, victory ? victory_picture_y(g) + victory_picture_half_height(g) : 0) + kGap + half;
  return std::min(std::max(0.75 * d.adjustedh, below), d.hypoheight - kGap - half);
}

EndMessage::EndMessage(Game& g) : g_(g), watch_(g) {
  kind = "end message";
  depth = depth::kEndMessage;
}

eng::TextStyle EndMessage::text_style(const Game& g) {
  const Display& d = g.state.display;
  eng::TextStyle style;
  style.font = eng::Font::Cartoon40;
  style.colour = eng::kYellow;
  style.halign = eng::HAlign::Center;
  style.valign = eng::VAlign::Middle;
  style.xscale = style.yscale = message_scale(d, style.font, (tablet(g) ? 0.4 : 0.6) * d.theratio);
  // Wrapped at the board's width, lines a little more than a line height apart
  // (both measured before scaling, as the engine takes them).
  style.wrap_width = 0.9 * d.w / style.xscale;
  style.line_sep = 1.1 * g.engine.measure_text("Ag", style).height;
  return style;
}

void EndMessage::step() {
  if (watch_.raised(g_)) destroy();
}

// Yellow over the board's tiles and the light screen alike: outlined to stay readable.
void EndMessage::draw() { draw_outlined_text(g_.engine, x, y, g_.state.endgame.end_text, text_style(g_)); }

PlayAgainButton::PlayAgainButton(Game& g) : g_(g), watch_(g) {
  kind = "play again button";
  depth = depth::kPlayAgain;
  takes_input = true;
  // The plain button picture at full size: a thumb's target, 300 x 110.
  xscale = yscale = 1;
}

eng::TextStyle PlayAgainButton::label_style(const Game& g) {
  eng::TextStyle style;
  style.font = eng::Font::Cartoon40;
  style.colour = eng::kWhite;
  style.halign = eng::HAlign::Center;
  style.valign = eng::VAlign::Middle;
  // The one control of the finished match: as large as the end message.
  style.xscale = style.yscale =
      message_scale(g.state.display, style.font, (tablet(g) ? 0.55 : 0.65) * g.state.display.theratio);
  return style;
}

void PlayAgainButton::on_create() {
  picture = g_.engine.picture("button");
}

void PlayAgainButton::step() {
  if (watch_.raised(g_)) destroy();
}

void PlayAgainButton::draw() {
  eng::Element::draw();
  g_.engine.draw_text(x, y, kLabel, label_style(g_));
}

void PlayAgainButton::on_release() {
  if (!touch_.released()) return;
  // 1. The clear-effects flag, as undo raises it.
  raise_clear_effects(g_);
  // 2. The celebrations of both sides and the victory.
  remove_trails(g_);
  remove_victory(g_);
  // 3. A new match with the current settings.
  g_.state.match.load_game = 0;
  g_.engine.goto_screen(kGameScreen);
}
