#include "endgame/ui/medal_flight.h"

#include <array>
#include <string>

#include "startup/ui/depths.h"
#include "startup/ui/game.h"
#include "startup/ui/legible.h"
#include "startup/ui/outlined_text.h"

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
// gravity, removed once well below the screen. While a panel or dialog is up
// (rulesup 1) when they appear, they stay where they start, by the left edge.
class MedalFlight : public eng::Element {
 public:
  explicit MedalFlight(Game& g) : g_(g) {}

  void on_create() override {
    if (g_.state.match.rulesup != 0) return;
    speed = 10;
    direction = 70;
    gravity = 0.05;
    gravity_direction = 270;
  }
  void step() override {
    if (y > 1.5 * g_.state.display.h) destroy();
  }

 protected:
  Game& g_;
};

class MedalPicture : public MedalFlight {
 public:
  MedalPicture(Game& g, MedalTier tier) : MedalFlight(g), tier_(tier) {
    kind = medal_kind(tier);
    depth = depth::kMedal;
  }
  void on_create() override {
    picture = g_.engine.picture("medal");
    frame = medal_frame(tier_);
    xscale = yscale = g_.state.match.rulesup != 0 ? 0.4 : 0.8;
    MedalFlight::on_create();
  }

 private:
  MedalTier tier_;
};

// Draws the three caption lines of its kind as they stand when drawn, so that
// medals of one kind in flight together all show the lines of the last award.
class MedalCaption : public MedalFlight {
 public:
  MedalCaption(Game& g, MedalKind medal) : MedalFlight(g), medal_(medal) {
    kind = caption_kind(medal);
    depth = depth::kMedalText;
  }
  void draw() override {
    const EndState& e = g_.state.endgame;
    const Display& d = g_.state.display;
    const std::array<const std::string*, 3> lines =
        medal_ == MedalKind::hold   ? std::array{&e.medal_message_1, &e.medal_message_2, &e.medal_message_3}
        : medal_ == MedalKind::play ? std::array{&e.medal_message_1_score, &e.medal_message_2_score, &e.medal_message_3_score}
                                    : std::array{&e.medal_message_1_dir, &e.medal_message_2_dir, &e.medal_message_3_dir};
    eng::TextStyle style;
    style.font = eng::Font::Cartoon65;
    style.colour = eng::kBlack;
    style.halign = eng::HAlign::Center;
    style.valign = eng::VAlign::Bottom;
    style.xscale = style.yscale = legible_scale(d, style.font, 0.5 * d.theratio3);
    style.alpha = alpha;
    const double step = d.fmtg * d.adjustedh;  // line 3's bottom at y, each line above one step higher
    // Black over the dark tiles and the top bar: a light outline keeps it readable.
    for (int i = 0; i < 3; ++i)
      draw_outlined_text(g_.engine, x, y - (2 - i) * step, *lines[static_cast<std::size_t>(i)], style, kLightOutline);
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
    const double ah = g_.state.display.adjustedh;
    g_.engine.create<MedalPicture>(-100, 0.8 * ah, g_, tier_);
    g_.engine.create<MedalCaption>(-100, 0.77 * ah, g_, medal_);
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
