#include "scoring/ui/word_list.h"

#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "scoring/move_record.h"
#include "scoring/ui/celebration.h"
#include "startup/ui/depths.h"
#include "startup/ui/game.h"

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

// A full line of words is wider than twice the gap between the list's centre
// and the screen's edge; the block moves inward just enough to stay whole.
double inside_screen(const eng::Engine& e, double cx, const std::string& text, const eng::TextStyle& st, double w) {
  constexpr double kMargin = 8;
  const double half = e.measure_text(text, st).width * st.xscale / 2;
  if (cx - half < kMargin) return kMargin + half;
  if (cx + half > w - kMargin) return w - kMargin - half;
  return cx;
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

  const std::string points = points_line(record_.playscore);
  if (!points.empty()) {
    eng::TextStyle p = st;
    p.xscale = p.yscale = d.theratio * d.play_points_size;
    e.draw_text(cx, d.pps, points, p);
  }
  const std::string words = words_line(record_);
  if (!words.empty()) {
    eng::TextStyle w = st;
    w.xscale = w.yscale = d.theratio * d.draw_words_multiplier / words_divisor(layout_, record_.scorewordcounter);
    w.wrap_width = 0.5 * d.w;
    w.line_sep = 0.04 * d.h;
    e.draw_text(inside_screen(e, cx, words, w, d.w), d.bottomedge + layout_.words_below, words, w);
  }
  eng::TextStyle h = st;
  h.xscale = h.yscale = 0.5 * d.theratio;
  e.draw_text(cx, d.bottomedge + 10, layout_.heading, h);
}

void replace_word_lists(Game& g) {
  for (WordList* l : g.engine.all<WordList>()) l->destroy();
  // The records were emptied for a new placement (or restored): chains still
  // running belong to the move before.
  end_running_chains(g);
  g.engine.create<WordList>(0, 0, g, kPlayerList, g.state.player);
  g.engine.create<WordList>(0, 0, g, kCompList, g.state.computer);
}
