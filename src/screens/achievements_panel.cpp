#include "screens/achievements_panel.h"

#include "engine/engine.h"
#include "screens/confirm_dialog.h"
#include "screen/game.h"
#include "store/store.h"

namespace {

constexpr double kWidth = 960;
// Under the medals (their texts end this far below the centre on a phone) the
// clear button and "Click to Close" follow at their own sizes, which shrink less.
constexpr double kMedalsEnd = 455;
constexpr double kButtonBelow = 65, kCloseBelow = 150, kSheetBelow = 215;
constexpr double kStep = 300;                      // between medals, both ways
constexpr double kTopRow = -245;                   // the top row's discs below the panel's centre
constexpr double kMedalScale = 1.4;
constexpr double kDiscBelowCentre = 24;  // the disc sits this far below the medal picture's centre

// A medal of the grid, dimmed while it is not yet earned.
class PanelMedal : public eng::Element {
 public:
  PanelMedal(eng::Engine& e, int column, bool earned, double scale) {
    kind = "panel medal";
    picture = e.picture("medal_face");
    frame = column;  // bronze, silver, gold
    xscale = yscale = scale;
    depth = overlay_depth::kPanel - 2;
    if (!earned) alpha = 0.45;  // faded on the paper; its text stays as black
  }
};

class Padlock : public eng::Element {
 public:
  Padlock(eng::Engine& e, double scale) {
    kind = "padlock";
    picture = e.picture("padlock");
    xscale = yscale = scale;
    depth = overlay_depth::kPanel - 4;
  }
};

// The four lines of a medal in black, spaced by the profile's medal factor.
class MedalText : public eng::Element {
 public:
  MedalText(Game& g, std::string text) : g_(g), text_(std::move(text)) {
    kind = "medal text";
    depth = overlay_depth::kPanel - 6;
  }
  void draw() override {
    eng::TextStyle style = overlay_text(g_, 34, eng::kBlack);
    style.line_sep = line_sep(g_);
    engine().draw_text(x, y, text_, style);
  }
  // Proportional to the profile's medal factor, so that the lines stay on the disc.
  static double line_sep(const Game& g) { return 0.65 * g.state.display.medal_line_gap * g.state.display.text_scale; }
  // How far below the middle of the disc the text's middle goes, so that its
  // three written lines (the fourth is a blank) stand in the middle of the disc.
  static double offset(const Game& g) {
    const eng::TextStyle style = overlay_text(g, 34, eng::kBlack);
    return 0.5 * line_sep(g) * style.yscale;
  }

 private:
  Game& g_;
  std::string text_;
};

}  // namespace

const std::array<MedalSlot, 9> kMedalSlots = {{
    {&Records::hold_medal_20, 2, 0, " Hold \r\nto \r\n20 pts\r\n "},
    {&Records::hold_medal_15, 2, 1, " Hold \r\nto \r\n15 pts\r\n "},
    {&Records::hold_medal_10, 2, 2, " Hold \r\nto \r\n10 pts\r\n "},
    {&Records::lines_medal_2, 1, 0, "2\r\nWay\r\nScore!\r\n "},
    {&Records::lines_medal_3, 1, 1, "3\r\nWay\r\nScore!\r\n "},
    {&Records::lines_medal_4, 1, 2, "4\r\nWay\r\nScore!\r\n "},
    {&Records::big_play_medal_25, 0, 0, "25\r\nPoint\r\nPlay!\r\n "},
    {&Records::big_play_medal_50, 0, 1, "50\r\nPoint\r\nPlay!\r\n "},
    {&Records::big_play_medal_75, 0, 2, "75\r\nPoint\r\nPlay!\r\n "},
}};

AchievementsPanel::AchievementsPanel(Game& g) : Overlay(g) { kind = "achievements panel"; }


void AchievementsPanel::on_create() {
  Overlay::on_create();
  const double s = overlay_scale(g_);
  hit_box = Box{-kWidth / 2, -(kMedalsEnd * s + kSheetBelow), kWidth / 2, kMedalsEnd * s + kSheetBelow};
  build();
}

void AchievementsPanel::build() {
  remove_parts();
  eng::Engine& e = engine();
  const double s = overlay_scale(g_);
  // The clear button below the panel; the lock is up.
  //    It stands on the sheet, clear of the logo and the menu behind, and asks first.
  auto& clear = e.create<OverlayButton>(x, y + kMedalsEnd * s + kButtonBelow, g_, "Clear Achievements", overlay_text(g_, 36, eng::kWhite),
                                        true, OverlayButton::When::press, [this] {
                                          adopt_part(ask_to_confirm(g_, kClearAchievementsQuestion, [this] {
                                            clear_achievements(g_.state.store, g_.state.records);
                                            build();
                                          }));
                                        });
  clear.kind = "clear achievements button";
  adopt_part(clear);
  g_.state.screen.panel_up = 1;
  // Each medal from the bottom row up: its padlock when not earned, its
  //    text, the medal and the text over it.
  for (std::size_t i = 0; i < kMedalSlots.size(); ++i) {
    const MedalSlot& slot = kMedalSlots[i];
    const bool earned = g_.state.records.*slot.flag == 1;
    const double mx = x + (slot.column - 1) * kStep * s;
    const double disc_y = y + (kTopRow + slot.row * kStep) * s;
    const double scale = kMedalScale * s;
    const double medal_y = disc_y - kDiscBelowCentre * scale;
    // The padlock hangs on the ribbon, above the disc and its text.
    if (!earned) adopt_part(e.create<Padlock>(mx, disc_y - 88 * scale, e, 0.5 * scale));
    medal_message[i] = slot.text;
    adopt_part(e.create<PanelMedal>(mx, medal_y, e, slot.column, earned, scale));
    adopt_part(e.create<MedalText>(mx, disc_y + MedalText::offset(g_), g_, medal_message[i]));
  }
}

void AchievementsPanel::draw() {
  draw_dim(g_);
  const double s = overlay_scale(g_);
  const double half = kMedalsEnd * s + kSheetBelow;
  draw_panel_sheet(g_, x, y, kWidth, 2 * half);
  engine().draw_text(x, y - half + 95 * s, "Achievements", overlay_text(g_, 64, eng::kBlack));
  engine().draw_text(x, y + kMedalsEnd * s + kCloseBelow, "Click to Close", overlay_text(g_, 34, eng::kBlack));
}

void show_achievements_panel(Game& g) {
  if (g.engine.first<AchievementsPanel>()) return;
  const Display& d = g.state.display;
  g.engine.create<AchievementsPanel>(d.w / 2, 0.47 * d.layout_height, g);
}
