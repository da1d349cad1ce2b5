#include "scoring/ui/word_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "scoring/move_record.h"
#include "scoring/ui/celebration.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "screen/legible.h"
#include "screen/screen_room.h"

namespace {

const WordListLayout kPlayerList{"word list", "----Your Words----", 0.15, 60, 1.3, 1.3};
const WordListLayout kCompList{"comp word list", "--Computer's Words--", 0.85, 50, 1.3, 1.4};

}  // namespace

std::string points_line(double points) {
  if (points == 0) return {};
  const long long n = std::llround(points);
  return "for " + std::to_string(n) + (n == 1 ? " point!" : " points!");
}

std::string words_line(const MoveRecord& r) {
  const int n = r.scorewordcounter;
  if (n < 1 || n > WordList::kMostWords) return {};
  std::string out;
  for (int i = 1; i <= n && i < static_cast<int>(r.scoreword.size()); ++i) {
    if (i > 1) out += ' ';
    out += r.scoreword[static_cast<std::size_t>(i)];
  }
  return out;
}

double words_divisor(const WordListLayout& layout, int n) {
  if (n <= 6) return 1;
  if (n == 7) return layout.divide_7;
  if (n == 8) return layout.divide_8;
  return 1.5;
}

namespace {

constexpr double kMargin = 8;  // between the words and the points line under them

// A block wider than twice the gap between the list's centre and the screen's
// edge moves inward just enough to stay that margin inside the edge.
double inside_screen(const eng::Engine& e, double cx, const std::string& text, const eng::TextStyle& st, double w) {
  const double half = e.measure_text(text, st).width * st.xscale / 2;
  if (cx - half < kScreenEdgeMargin) return kScreenEdgeMargin + half;
  if (cx + half > w - kScreenEdgeMargin) return w - kScreenEdgeMargin - half;
  return cx;
}

// The height the points line takes under the words, with its gap.
double points_room(const eng::Engine& e, const Display& d, const eng::TextStyle& st) {
  const double scale = legible_scale(d, st.font, d.text_scale * d.play_points_size);
  return kMargin + e.measure_text("for 27 points!", st).height * scale;
}

}  // namespace

WordList::WordList(Game& g, WordListLayout layout, const MoveRecord& record)
    : g_(g), layout_(std::move(layout)), record_(record) {
  kind = layout_.kind;
  depth = depth::kPanelText;
}

void WordList::draw() {
  const Display& d = g_.state.display;
  eng::Engine& e = engine();
  eng::TextStyle st;
  st.font = eng::Font::Cartoon40;
  st.colour = eng::kBlack;
  st.halign = eng::HAlign::Center;
  st.valign = eng::VAlign::Top;
  st.alpha = e.screen() == kGameScreen ? 1 : 0;
  const double cx = layout_.x_of_w * d.w;
  // The list's column: as wide on both sides of its centre as the nearer screen
  // edge allows, which keeps it clear of the tile in hand in the middle.
  const double column = 2 * std::min(cx, d.w - cx) - 2 * kScreenEdgeMargin;

  eng::TextStyle h = st;
  h.xscale = h.yscale = legible_scale(d, st.font, 0.5 * d.text_scale);
  const double heading_top = d.board_bottom + word_lists_below_board(d);
  const double heading_bottom = heading_top + e.measure_text(layout_.heading, h).height * h.yscale;
  e.draw_text(inside_screen(e, cx, layout_.heading, h, d.w), heading_top, layout_.heading, h);
  // The words follow the heading as far below it as on a 1920-unit phone.
  const double words_top = heading_top - 10 + layout_.words_below;

  double words_bottom = heading_bottom;
  const std::string words = words_line(record_);
  if (!words.empty()) {
    eng::TextStyle w = st;
    w.xscale = w.yscale =
        legible_scale(d, st.font, d.text_scale * d.word_list_scale / words_divisor(layout_, record_.scorewordcounter));
    // Wrapped inside the column (never wider than half the screen, as laid out for small texts).
    w.wrap_width = std::min(0.5 * d.w, column / w.xscale);
    w.line_sep = 0.04 * d.h;
    const int lines = static_cast<int>(e.wrap_lines(words, w).size());
    const double line_height = e.measure_text("Ag", w).height * w.yscale;
    // Many lines close up (down to touching) so that they end above the points line.
    double top = words_top;
    const double limit = d.visible_height - kScreenEdgeMargin - points_room(e, d, st);
    const auto bottom_at = [&](double sep) { return top + sep * w.yscale * (lines - 1) + line_height; };
    if (lines > 1 && bottom_at(w.line_sep) > limit)
      w.line_sep = std::max(line_height / w.yscale, (limit - top - line_height) / (w.yscale * (lines - 1)));
    if (bottom_at(w.line_sep) > limit) top = std::max(heading_bottom + 2, limit - (bottom_at(w.line_sep) - top));
    words_bottom = bottom_at(w.line_sep);
    e.draw_text(inside_screen(e, cx, words, w, d.w), top, words, w);
  }
  const std::string points = points_line(record_.playscore);
  if (!points.empty()) {
    eng::TextStyle p = st;
    p.xscale = p.yscale = legible_scale(d, st.font, d.text_scale * d.play_points_size);
    // Right under the words (or the heading), where it reads as what they were worth.
    e.draw_text(cx, words_bottom + kMargin, points, p);
  }
}

void replace_word_lists(Game& g) {
  for (WordList* l : g.engine.all<WordList>()) l->destroy();
  // The records were emptied for a new placement (or restored): chains still
  // running belong to the move before.
  end_running_chains(g);
  g.engine.create<WordList>(0, 0, g, kPlayerList, g.state.player);
  g.engine.create<WordList>(0, 0, g, kCompList, g.state.computer);
}
