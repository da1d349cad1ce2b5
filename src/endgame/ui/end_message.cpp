#include "endgame/ui/end_message.h"

#include <algorithm>

#include "startup/ui/outlined_text.h"

#include "endgame/ui/clear_effects.h"
#include "endgame/ui/trail_effects.h"
#include "endgame/ui/victory.h"
#include "startup/ui/depths.h"
#include "startup/ui/game.h"

namespace {
bool tablet(const Game& g) { return g.state.display.is_tablet == 1; }
}  // namespace

double end_message_y(const Game& g) {
  // Three tenths down the board: messages of up to nine words stay clear of
  // the victory picture in the middle of the screen. A longer message (one
  // word a line) is moved down until its first line sits on the board, clear
  // of the top bar and the logo.
  const Board& b = g.state.board;
  const Display& d = g.state.display;
  const eng::TextStyle style = EndMessage::text_style(g);
  const double half_height = 0.5 * g.engine.measure_text(g.state.endgame.end_text, style).height * style.yscale;
  return std::max(d.Voffset + 0.3 * b.ns * b.squaresize, d.Voffset + half_height);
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
  style.xscale = style.yscale = (tablet(g) ? 0.4 : 0.6) * d.theratio;
  style.wrap_width = 2 * d.Hoffset;  // 0: every word on a line of its own
  style.line_sep = d.h / 14;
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
  xscale = yscale = (tablet(g) ? 0.5 : 0.6) * 0.3;
}

eng::TextStyle PlayAgainButton::label_style(const Game& g) {
  eng::TextStyle style;
  style.font = eng::Font::Cartoon40;
  style.colour = eng::kWhite;
  style.halign = eng::HAlign::Center;
  style.valign = eng::VAlign::Middle;
  style.xscale = style.yscale = (tablet(g) ? 0.55 : 0.65) * g.state.display.theratio;
  return style;
}

void PlayAgainButton::on_create() {
  picture = g_.engine.picture("button_wide");  // the long label needs the wide button
}

void PlayAgainButton::step() {
  if (watch_.raised(g_)) destroy();
}

void PlayAgainButton::draw() {
  eng::Element::draw();
  g_.engine.draw_text(x, y, kLabel, label_style(g_));
}

void PlayAgainButton::on_release() {
  // 1. The clear-effects flag, as undo raises it.
  raise_clear_effects(g_);
  // 2. The celebrations of both sides and the victory.
  remove_trails(g_);
  remove_victory(g_);
  // 3. A new match with the current settings.
  g_.state.match.load_game = 0;
  g_.engine.goto_screen(kGameScreen);
}
