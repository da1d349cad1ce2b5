/*
 * Shows the stored victories as text columns on a sheet and offers to clear them. Creation sets
 * the touch area and the clear button; everything else is drawn anew each frame from the records
 * in memory. Clearing therefore needs no rebuild: the next draw finds the changed lists.
 */
#include "screens/high_score_panel.h"

#include <cmath>

#include "engine/engine.h"
#include "screens/confirm_dialog.h"
#include "screen/game.h"
#include "store/store.h"

namespace {
constexpr int kTileCounts[] = {20, 25, 30, 35};
constexpr double kWidth = 960, kHalfHeight = 420;  // the sheet on a phone
constexpr double kColumnStep = 225;
}  // namespace

HighScorePanel::HighScorePanel(Game& g) : Overlay(g) { kind = "high-score panel"; }


void HighScorePanel::on_create() {
  Overlay::on_create();
  const double s = overlay_scale(g_);
  // Must match the sheet in draw(): the height follows the overlay scale, the width does not.
  hit_box = Box{-kWidth / 2, -kHalfHeight * s, kWidth / 2, kHalfHeight * s};
  // On the sheet, clear of the menu's controls behind it; it asks before clearing.
  auto& clear = engine().create<OverlayButton>(x, y + 235 * s, g_, "Click here to clear scores",
                                               overlay_text(g_, 36, eng::kWhite), true, OverlayButton::When::press,
                                               [this] {
                                                 // The question becomes a part of this panel, so it
                                                 // goes when the panel closes. Its callback holds the
                                                 // game, not the panel.
                                                 adopt_part(ask_to_confirm(g_, kClearScoresQuestion, [&g = g_] {
                                                   clear_scores(g.state.store, g.state.records);
                                                 }));
                                               });
  clear.kind = "clear scores button";
  adopt_part(clear);
}

std::string HighScorePanel::column_text(int tiles) const {
  // The list is read in its stored order, and entries after the fifth are left out.
  const std::vector<double>& list = g_.state.records.list_for(tiles);
  std::string out;
  for (std::size_t i = 0; i < 5; ++i) {
    if (i > 0) out += "\r\n";
    // A short list is filled up with zeros, so a column has five lines even when no victory is
    // stored.
    const double score = i < list.size() ? list[i] : 0;
    // Scores are kept as doubles and rounded to whole points here, halves away from zero: 54.5
    // shows as 55.
    out += std::to_string(i + 1) + ". " + std::to_string(std::llround(score));
  }
  return out;
}

void HighScorePanel::draw() {
  draw_dim(g_);
  eng::Engine& e = engine();
  const double s = overlay_scale(g_);
  draw_panel_sheet(g_, x, y, kWidth, 2 * kHalfHeight * s);
  e.draw_text(x, y - 345 * s, "Your High Scores", overlay_text(g_, 64, eng::kBlack));
  e.draw_text(x, y - 280 * s, "(Only Victories Are Included)", overlay_text(g_, 32, eng::kBlack));
  eng::TextStyle lines = overlay_text(g_, 40, eng::kBlack);
  lines.halign = eng::HAlign::Left;
  lines.valign = eng::VAlign::Top;
  for (int i = 0; i < 4; ++i) {
    // Subtracting 1.5 centres the four columns on x, at -337.5, -112.5, 112.5 and 337.5. The step
    // is unscaled, like the sheet's width.
    const double cx = x + (i - 1.5) * kColumnStep;
    const int tiles = kTileCounts[i];
    e.draw_text(cx, y - 200 * s, std::to_string(tiles), overlay_text(g_, 56, eng::kBlack));
    e.draw_text(cx, y - 145 * s, "Tiles", overlay_text(g_, 34, eng::kBlack));
    e.draw_text(cx - 62 * s, y - 110 * s, column_text(tiles), lines);
  }
  e.draw_text(x, y + 350 * s, "Click to Close", overlay_text(g_, 34, eng::kBlack));
}

void show_high_score_panel(Game& g) {
  if (g.engine.first<HighScorePanel>()) return;
  const Display& d = g.state.display;
  g.engine.create<HighScorePanel>(d.w / 2, 0.47 * d.layout_height, g);
}
