/*
 * Runs the computer's celebration as a chain of trails by word length, parallel to the player's
 * but with its own counters, colours and chain number. celebrate_computer_move raises
 * computer_thinking and creates the two-letter CompTrail; start_trail creates the trail of a
 * further length, and after_last_length creates an EndOfChain, which lowers the flag again.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "scoring/ui/celebration.h"
#include "scoring/ui/score_popup.h"
#include "screen/depths.h"
#include "scoring/ui/word_trail.h"
#include "screen/game.h"

namespace {

const std::vector<std::string> kCompSounds{"comp_score1", "comp_score2", "comp_score3"};
// A one-point word of the computer sounds like the player's words.
const std::vector<std::string> kSharedSounds{"score1", "score2", "score3", "score4", "score5"};

// The end of the computer's chain: tapping a cell places the player's tile again.
class EndOfChain : public eng::Element {
 public:
  explicit EndOfChain(Game& g) : g_(g) {
    kind = "end of chain";
    visible = false;
  }
  // The element does its whole job on creation and removes itself, which is why it is never
  // visible.
  void on_create() override {
    g_.state.screen.computer_thinking = 0;
    destroy();
  }

 private:
  Game& g_;
};

class CompTrail : public WordTrail {
 public:
  CompTrail(Game& g, int length, long chain) : WordTrail(g, length, chain) { kind = "comp word trail"; }

 protected:
  const MoveRecord& record() const override { return g_.state.computer; }
  int& counter() override { return g_.refs.comp_trail_word[static_cast<std::size_t>(length())]; }
  eng::SystemId& effect_slot() override { return g_.refs.latest_comp_trail[static_cast<std::size_t>(length())]; }
  long chain_in_force() const override { return g_.refs.comp_chain; }
  int words_celebrated() const override { return celebrated_so_far(g_.refs.comp_trail_word); }
  // The five-letter stage toggles the pair whether or not it has words.
  void swap_colours() override {
    const int L = length();
    if (L != 5 && g_.state.computer.lettercount[static_cast<std::size_t>(L)] < 1) return;
    ScreenRefs& r = g_.refs;
    // A leading colour other than dark red becomes dark red, so an unexpected pair falls back into
    // the cycle; the player's swap would leave such a pair alone.
    if (r.comp_spark_colour == eng::kDarkRed) {
      r.comp_spark_colour = eng::kWhite;
      r.comp_spark_fade = eng::kDarkRed;
    } else {
      r.comp_spark_colour = eng::kDarkRed;
      r.comp_spark_fade = eng::kWhite;
    }
  }
  eng::ParticleType make_spark() const override {
    const double s = g_.state.display.spark_scale;
    const eng::Colour a = g_.refs.comp_spark_colour, b = g_.refs.comp_spark_fade;
    eng::ParticleType t;
    switch (length()) {
      case 2:
        t = trail_spark(eng::ParticleShape::Flare, s, 2 * s, 0.1, 0.2, 10, 85, a, b);
        t.additive = true;
        break;
      case 3: t = trail_spark(eng::ParticleShape::Flare, s, 4 * s, 0.1, 0.5, 60, 200, a, b); break;
      default: t = trail_spark(eng::ParticleShape::Star, s, 4 * s, 0.1, 0.5, 60, 200, a, b); break;
    }
    // Set after the switch so that these values replace whatever trail_spark chose, for every
    // length.
    t.alpha_start = 1;
    // Five-letter sparks keep full opacity until they expire, while shorter words' sparks fade
    // out.
    t.alpha_end = length() == 5 ? 1 : 0;
    return t;
  }
  void pop_up(double px, double py) override {
    const int points = word_points(length());
    PopupThrow th;  // size 0.1 growing 0.003, 4 to 5 pixels a frame, 60 to 110 degrees, 250 frames
    // Points for two to five letters are 1, 3, 9 and 27, so the last value, 0.07, serves three-
    // and four-letter words.
    th.gravity = points == 1 ? 0.1 : points == 27 ? 0.05 : 0.07;
    PopupLook look;
    look.kind = "comp score pop-up";
    look.points = points;
    look.particle = popup_particle(engine().picture("comp_score_popup"), points, th, popup_least_size(g_));
    look.sounds = points == 1 ? kSharedSounds : kCompSounds;
    look.depth = ::depth::kScorePopup;
    engine().create<ScorePopup>(px, py, g_, std::move(look));
  }
  void start_trail(int L, double px, double py) override { engine().create<CompTrail>(px, py, g_, L, chain_); }
  // Without this element the chain would finish with computer_thinking still at 1.
  void after_last_length() override { engine().create<EndOfChain>(x, y, g_); }
};

}  // namespace

void celebrate_computer_move(Game& g) {
  ScreenRefs& r = g.refs;
  // Raised before the first trail exists: set afterwards, it could overwrite the release of a
  // chain that had already finished.
  g.state.screen.computer_thinking = 1;
  // Counters and chain number must be in place before the trail is created, because its overrides
  // read both from refs. Counting starts at 1, like the record's position lists.
  r.comp_trail_word.fill(1);
  const long chain = ++r.comp_chain;
  // A move without two-letter words still starts here, so that the chain can go on to the longer
  // words and to its end.
  const WordPositions& two = g.state.computer.positions[2];
  g.engine.create<CompTrail>(two.start_x(1), two.start_y(1), g, 2, chain);
}
