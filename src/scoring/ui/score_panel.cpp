#include "scoring/ui/score_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "screen/legible.h"
#include "screen/screen_room.h"

namespace {

constexpr const char* kCountingSound = "tom";
constexpr double kBesideLabel = 0.27;  // the tiles-left line's centre, as a share of w (skill: mirrored)

std::string whole_number(double v) { return std::to_string(std::llround(v)); }

eng::TextStyle panel_style(eng::Font font, eng::Colour colour, double scale) {
  return eng::centred_style(font, colour, scale, eng::VAlign::Top);
}

class CountingTrigger : public eng::Element {
 public:
  explicit CountingTrigger(Game& g) : g_(g) {
    kind = "counting trigger";
    visible = false;
  }
  void on_create() override {
    const ScreenState& m = g_.state.screen;
    // Silent sound still "plays" at volume 0, so the count-up's pause finds it.
    if (g_.state.position.score - m.shown_score < 1) return;
    engine().pause_sound(kCountingSound);  // a count still running goes on in one sound, not two
    engine().play_sound(kCountingSound, 0.8 * g_.state.settings.volume);
    if (ScorePanel* panel = engine().first<ScorePanel>()) panel->counting_sound_started();
  }
  void draw() override {}

 private:
  Game& g_;
};

}  // namespace

std::string tiles_left_text(int tl) { return tl == 1 ? "Last Tile!" : "Tiles Left " + std::to_string(tl); }

ScorePanel::ScorePanel(Game& g) : g_(g) {
  kind = "score panel";
  depth = depth::kPanelText;
}

void ScorePanel::on_create() {
  skill_line_ = "Skill Level: " + std::to_string(g_.state.settings.chosen_level);
  set_timer(0, kFirstTick);
}

void ScorePanel::on_timer(int) {
  ScreenState& m = g_.state.screen;
  if (m.shown_score < g_.state.position.score) {
    m.shown_score += 1;
    // A long count outlasts the sound: it starts again until the count catches up.
    const bool ran_out = counting_since_ >= 0 && engine().frame() - counting_since_ >= kCountingSoundFrames;
    if (m.shown_score < g_.state.position.score && ran_out) {
      engine().play_sound(kCountingSound, 0.8 * g_.state.settings.volume);
      counting_sound_started();
    }
  } else {
    engine().pause_sound(kCountingSound);
    counting_since_ = -1;
  }
  set_timer(0, kTickEvery);
}

void ScorePanel::counting_sound_started() { counting_since_ = engine().frame(); }

void ScorePanel::draw() {
  const Display& d = g_.state.display;
  const ScreenState& m = g_.state.screen;
  eng::Engine& e = engine();
  const double label = legible_scale(d, eng::Font::Cartoon40, d.text_scale * d.score_label_scale);
  const eng::TextStyle white = panel_style(eng::Font::Cartoon40, eng::kWhite, label);
  const eng::TextStyle yellow = panel_style(eng::Font::Cartoon40, eng::kYellow, label);
  // At a readable size the labels and the lines under them no longer fit in
  // two rows below the numbers: each label stands under its number, and the
  // tiles-left and skill lines beside them, between the labels and the logo,
  // all in one row that ends inside the band.
  const double row = std::min(0.75 * d.board_top, d.board_top - e.measure_text("Ag", white).height * label - 2);
  e.draw_text(0.1 * d.w, row, "Your Score", white);
  e.draw_text(0.9 * d.w, row, "Computer's", white);
  e.draw_text(kBesideLabel * d.w, row, tiles_left_text(g_.state.position.tiles_left), yellow);
  e.draw_text((1 - kBesideLabel) * d.w, row, skill_line_, yellow);
  const eng::TextStyle number = panel_style(eng::Font::Cartoon100, eng::kWhite, d.text_scale * d.score_number_scale);
  const double top = std::max(0.01 * d.h, kScreenEdgeMargin);  // 24 units under the screen's top
  e.draw_text(d.left_center, top, whole_number(m.shown_score), number);
  e.draw_text(d.right_center, top, whole_number(g_.state.position.comp_score), number);
}

void create_score_panel(Game& g) {
  for (ScorePanel* p : g.engine.all<ScorePanel>()) p->destroy();
  g.engine.create<ScorePanel>(0, 0, g);
}

void create_counting_trigger(Game& g) {
  for (CountingTrigger* t : g.engine.all<CountingTrigger>()) t->destroy();
  g.engine.create<CountingTrigger>(0, 0, g);
}
