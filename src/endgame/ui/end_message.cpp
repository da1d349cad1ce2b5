#include "endgame/ui/end_message.h"

#include <algorithm>
#include <cmath>

#include "screen/outlined_text.h"

#include "screen/clear_effects.h"
#include "endgame/ui/trail_effects.h"
#include "endgame/ui/victory.h"
#include "endgame/ui/victory_picture.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "screen/legible.h"

namespace {

bool tablet(const Game& g) { return g.state.display.is_tablet == 1; }

constexpr double kGap = 16;         // between the banner, the victory picture and the board's edges
constexpr double kPad = 36;         // inside the banner, around its texts and Play Again
constexpr double kWidth = 0.9;      // of the screen's width
constexpr double kButtonGap = 48;   // between Play Again and Review
constexpr double kLeastPictureScale = 0.3;

// The end message is the news of the match: larger than any other text.
double message_em(const Game& g) { return tablet(g) ? 42 : 56; }

// The banner's colours: a deep brown plate framed in the amber of the player's tiles.
constexpr eng::Colour kPlate = eng::bgr(58, 34, 20);
constexpr eng::Colour kFrame = eng::bgr(226, 176, 96);
constexpr eng::Colour kScoresInk = eng::bgr(253, 244, 226);
constexpr double kDim = 0.55;  // how dark the board lies behind the banner

double text_height(const Game& g, const std::string& text, const eng::TextStyle& style) {
  return g.engine.measure_text(text, style).height * style.yscale;
}

long whole(double v) { return std::lround(v); }

}  // namespace

std::string final_scores_line(const Game& g) {
  return "You " + std::to_string(whole(g.state.position.score)) + " - " + std::to_string(whole(g.state.position.comp_score)) + " Computer";
}

EndBannerLayout end_banner_layout(const Game& g, bool victory) {
  const Display& d = g.state.display;
  const double board_top = d.board_top, board_bottom = d.board_bottom;
  const double message_h = text_height(g, g.state.endgame.end_text, EndMessage::text_style(g));
  const double scores_h = text_height(g, final_scores_line(g), EndMessage::scores_style(g));
  const double height = kPad + message_h + kGap + scores_h + kPad + PlayAgainButton::kHeight + kPad;

  EndBannerLayout l;
  l.left = d.w * (1 - kWidth) / 2;
  l.right = d.w - l.left;
  // The victory picture above the banner, as large as the board leaves room for.
  const double picture_h = victory ? 2 * victory_picture_half_height(g) : 0;
  double picture_shown = 0;
  if (victory && picture_h > 0) {
    const double room = board_bottom - board_top - height - 3 * kGap;
    l.picture_scale = std::clamp(room / picture_h, kLeastPictureScale, 1.0);
    picture_shown = l.picture_scale * picture_h;
  }
  // The whole stack centred on the board, never starting above it; on a board
  // too short for it the banner reaches on below the board's edge.
  const double stack = (picture_shown > 0 ? picture_shown + kGap : 0) + height;
  const double start = std::max(board_top + kGap, (board_top + board_bottom) / 2 - stack / 2);
  l.picture_y = start + picture_shown / 2;
  l.top = start + (picture_shown > 0 ? picture_shown + kGap : 0);
  l.bottom = l.top + height;
  l.message_y = l.top + kPad + message_h / 2;
  l.scores_y = l.message_y + message_h / 2 + kGap + scores_h / 2;
  l.button_y = l.bottom - kPad - PlayAgainButton::kHeight / 2;
  // Two buttons of the full width, a gap between them, centred on the banner.
  const double offset = (PlayAgainButton::kWidth + kButtonGap) / 2;
  l.play_again_x = d.w / 2 - offset;
  l.review_x = d.w / 2 + offset;
  return l;
}

double end_message_y(const Game& g, bool victory) { return end_banner_layout(g, victory).message_y; }

EndMessage::EndMessage(Game& g, bool victory) : g_(g), victory_(victory), watch_(g) {
  kind = "end message";
  depth = depth::kEndMessage;
  takes_input = true;
}

void EndMessage::on_create() {
  const EndBannerLayout l = end_banner_layout(g_, victory_);
  hit_box = Box{l.left - x, l.top - y, l.right - x, l.bottom - y};
}

eng::TextStyle EndMessage::text_style(const Game& g) {
  const Display& d = g.state.display;
  eng::TextStyle style;
  style.font = eng::Font::Cartoon40;
  style.colour = eng::kYellow;
  style.halign = eng::HAlign::Center;
  style.valign = eng::VAlign::Middle;
  style.xscale = style.yscale = std::max((tablet(g) ? 0.4 : 0.6) * d.text_scale, message_em(g) / eng::font_size(style.font));
  // Wrapped within the banner, lines a little more than a line height apart
  // (both measured before scaling, as the engine takes them).
  style.wrap_width = (kWidth * d.w - 2 * kPad) / style.xscale;
  style.line_sep = 1.1 * g.engine.measure_text("Ag", style).height;
  return style;
}

eng::TextStyle EndMessage::scores_style(const Game& g) {
  const Display& d = g.state.display;
  return eng::centred_style(eng::Font::Cartoon40, kScoresInk, message_scale(d, eng::Font::Cartoon40, 0.5 * d.text_scale));
}

void EndMessage::step() {
  if (watch_.raised(g_)) destroy();
  // The banner's plate is its touch area: a touch on it reaches nothing behind it.
  const EndBannerLayout l = end_banner_layout(g_, victory_);
  hit_box = Box{l.left - x, l.top - y, l.right - x, l.bottom - y};
}

void EndMessage::draw() {
  const Display& d = g_.state.display;
  const EndBannerLayout l = end_banner_layout(g_, victory_);
  eng::Engine& e = g_.engine;
  // The finished board lies dimmed behind the banner.
  e.draw_rectangle(0, d.board_top, d.w, d.board_bottom, eng::kBlack, kDim);
  // The plate, framed.
  e.draw_rectangle(l.left - 6, l.top - 6, l.right + 6, l.bottom + 6, kFrame, 1);
  e.draw_rectangle(l.left, l.top, l.right, l.bottom, kPlate, 0.96);
  draw_outlined_text(e, d.w / 2, l.message_y, g_.state.endgame.end_text, text_style(g_));
  e.draw_text(d.w / 2, l.scores_y, final_scores_line(g_), scores_style(g_));
}

BannerButton::BannerButton(Game& g, const char* kind_name, const char* label) : g_(g), label_(label), watch_(g) {
  kind = kind_name;
  depth = depth::kPlayAgain;
  takes_input = true;
  xscale = yscale = 1;
}

eng::TextStyle BannerButton::label_style(const Game& g) {
  eng::TextStyle style;
  style.font = eng::Font::Cartoon40;
  style.colour = eng::kWhite;
  style.halign = eng::HAlign::Center;
  style.valign = eng::VAlign::Middle;
  style.xscale = style.yscale =
      message_scale(g.state.display, style.font, (tablet(g) ? 0.55 : 0.65) * g.state.display.text_scale);
  return style;
}

void BannerButton::on_create() {
  picture = g_.engine.picture("button");
}

void BannerButton::step() {
  if (watch_.raised(g_)) destroy();
}

void BannerButton::draw() {
  eng::Element::draw();
  g_.engine.draw_text(x, y, label_, label_style(g_));
}

void BannerButton::on_release() {
  if (touch_.released()) act();
}

void PlayAgainButton::act() {
  // The clear-effects flag, as undo raises it.
  raise_clear_effects(g_);
  // The celebrations of both sides and the victory.
  remove_trails(g_);
  remove_victory(g_);
  // A new match with the current settings.
  g_.state.screen.load_game = 0;
  g_.engine.goto_screen(kGameScreen);
}
