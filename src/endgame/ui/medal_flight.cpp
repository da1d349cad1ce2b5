#include "endgame/ui/medal_flight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "screen/depths.h"
#include "screen/game.h"
#include "screen/legible.h"
#include "screen/outlined_text.h"

namespace {

constexpr std::array<MedalTier, 3> kTiers{MedalTier::bronze, MedalTier::silver, MedalTier::gold};

// The "medal" picture holds the three tiers as frames 0, 1 and 2.
int medal_frame(MedalTier tier) { return static_cast<int>(tier); }

const char* medal_kind(MedalTier tier) {
  switch (tier) {
    case MedalTier::bronze: return "bronze medal";
    case MedalTier::silver: return "silver medal";
    default: return "gold medal";
  }
}

const char* caption_kind(MedalKind medal) {
  switch (medal) {
    case MedalKind::hold: return "hold medal caption";
    case MedalKind::play: return "play medal caption";
    default: return "direction medal caption";
  }
}

// Medal and caption fly alike: thrown up and to the right and pulled down by
// gravity, removed once past the screen. The throw keeps the flight in the
// band below the board, where it passes behind the tile in hand and the texts
// and so never hides the board, the end banner or what the player reads: it
// rises from the screen's lower left to its height just below the board in
// the middle of the screen, two and a half seconds later on every screen, and
// falls away on the right (where the band is shallow, as on a tablet, it runs
// nearly flat along the lower edge). The caption flies beside its medal, so
// that both fit the band. Medals of one kind awarded together fly one behind
// the other. While a panel or dialog is up (panel_up 1) when they appear, they
// stay where they start, by the left edge.
constexpr double kFramesToTop = 150;
constexpr double kFanSpacing = 340;       // between the medals of one kind in flight together
constexpr double kCaptionBeside = 170;    // from the medal's middle to its caption's
constexpr double kHalfHeight = 110;       // of a medal, or of its caption with its plate, from its middle
constexpr double kStartAboveBottom = 100; // the medal's middle over the screen's lower edge

struct Throw {
  double hspeed = 0, vspeed = 0, gravity = 0;
};

// The throw from the start point that tops out just below the board in the middle of the screen.
Throw medal_throw(const Display& d, double start_x, double start_y) {
  const double rise = std::max(0.0, start_y - (d.board_bottom + kHalfHeight));
  Throw t;
  t.hspeed = (d.w / 2 - start_x) / kFramesToTop;
  t.vspeed = 2 * rise / kFramesToTop;
  t.gravity = std::max(0.001, t.vspeed / kFramesToTop);
  return t;
}

double medal_start_y(const Display& d) { return d.visible_height - kStartAboveBottom; }
double medal_start_x(MedalTier tier) { return -100 - kFanSpacing * static_cast<int>(tier); }

class MedalFlight : public eng::Element {
 public:
  MedalFlight(Game& g, MedalTier tier) : g_(g), tier_(tier) {}

  void on_create() override {
    if (g_.state.screen.panel_up != 0) return;
    const Display& d = g_.state.display;
    // One throw for every tier, so that the medals of one kind keep their distance.
    const Throw t = medal_throw(d, medal_start_x(MedalTier::bronze), medal_start_y(d));
    set_velocity(t.hspeed, -t.vspeed);
    gravity = t.gravity;
    gravity_direction = 270;
  }
  void step() override {
    const Display& d = g_.state.display;
    if (y > 1.5 * d.h || x > d.w + kFanSpacing || (vspeed() > 0 && y > d.visible_height + 2 * kHalfHeight)) destroy();
  }

 protected:
  Game& g_;
  MedalTier tier_;
};

class MedalPicture : public MedalFlight {
 public:
  MedalPicture(Game& g, MedalTier tier) : MedalFlight(g, tier) {
    kind = medal_kind(tier);
    depth = depth::kMedal;
  }
  void on_create() override {
    picture = g_.engine.picture("medal");
    frame = medal_frame(tier_);
    xscale = yscale = g_.state.screen.panel_up != 0 ? 0.4 : 0.8;
    MedalFlight::on_create();
  }
};

// Draws the three caption lines of its kind as they stand when drawn, so that
// medals of one kind in flight together all show the lines of the last award.
class MedalCaption : public MedalFlight {
 public:
  MedalCaption(Game& g, MedalKind medal, MedalTier tier) : MedalFlight(g, tier), medal_(medal) {
    kind = caption_kind(medal);
    depth = depth::kMedalText;
  }
  void draw() override {
    const EndState& e = g_.state.endgame;
    const Display& d = g_.state.display;
    const EndState::Caption& lines = e.caption(medal_);
    eng::TextStyle style;
    style.font = eng::Font::Cartoon65;
    style.colour = eng::kBlack;
    style.halign = eng::HAlign::Center;
    style.valign = eng::VAlign::Bottom;
    style.xscale = style.yscale = legible_scale(d, style.font, 0.5 * d.medal_text_scale);
    style.alpha = alpha;
    const double step = d.medal_message_step * d.layout_height;  // line 3's bottom, each line above one step higher
    const double em = eng::font_size(style.font) * style.yscale;
    // The three lines centred on the caption's height, beside the medal.
    const double bottom = y + step + em / 2;
    // Black on a cream plate, with a light outline: readable over any ground.
    double widest = 0;
    for (const std::string& line : lines)
      widest = std::max(widest, g_.engine.measure_text(line, style).width * style.xscale);
    g_.engine.draw_rectangle(x - widest / 2 - 14, bottom - 2 * step - em - 10, x + widest / 2 + 14, bottom + 10, kLightOutline,
                             0.85 * alpha);
    for (int i = 0; i < 3; ++i)
      draw_outlined_text(g_.engine, x, bottom - (2 - i) * step, lines[static_cast<std::size_t>(i)], style, kLightOutline);
  }

 private:
  MedalKind medal_;
};

class MedalTimer : public eng::Element {
 public:
  MedalTimer(Game& g, MedalKind medal, MedalTier tier) : g_(g), medal_(medal), tier_(tier) {
    kind = "medal timer";
    visible = false;
  }
  void on_create() override { restart(); }
  void restart() { set_timer(0, medal_delay(medal_)); }
  void on_timer(int) override {
    const Display& d = g_.state.display;
    const double x0 = medal_start_x(tier_), y0 = medal_start_y(d);
    // The caption flies beside its medal.
    g_.engine.create<MedalPicture>(x0, y0, g_, tier_);
    g_.engine.create<MedalCaption>(x0 + kCaptionBeside, y0, g_, medal_, tier_);
    destroy();
  }
  bool is(MedalKind medal, MedalTier tier) const { return alive() && medal_ == medal && tier_ == tier; }

 private:
  Game& g_;
  MedalKind medal_;
  MedalTier tier_;
};

}  // namespace

void start_medal_timer(Game& g, MedalKind kind, MedalTier tier) {
  // One timer per medal: an award while its timer still counts starts it again.
  for (MedalTimer* t : g.engine.all<MedalTimer>()) {
    if (t->is(kind, tier)) {
      t->restart();
      return;
    }
  }
  g.engine.create<MedalTimer>(0, 0, g, kind, tier);
}

void start_medal_timers(Game& g, const MedalAwards& awards) {
  for (MedalTier tier : kTiers)
    if (awards.has(tier)) start_medal_timer(g, awards.kind, tier);
}
