/*
 * Runs the player's celebration as a chain of trail elements reading the player's move record.
 * celebrate_player_move rewinds the word counters, takes a new chain number and creates the
 * two-letter trail; PlayerTrail then gives the WordTrail base its record, counters, colours,
 * sparks and pop-ups. Counters, spark colours and chain numbers live in the game's refs, so they
 * outlast any single trail, and raising a chain number is what retires the trails that carry an
 * older one.
 */
#include "scoring/ui/celebration.h"

#include <array>
#include <string>
#include <vector>

#include "endgame/ui/medals.h"
#include "engine/engine.h"
#include "screen/big_burst.h"
#include "scoring/ui/score_popup.h"
#include "screen/depths.h"
#include "scoring/ui/word_trail.h"
#include "screen/game.h"

namespace {

const std::vector<std::string> kScoreSounds{"score1", "score2", "score3", "score4", "score5"};

// The throw of the player's score picture per word length (index 2..5).
constexpr std::array<PopupThrow, 6> kPlayerThrows{{
    {}, {},
    {0.1, 0.003, 4, 5, 60, 110, 0.1, 250},
    {0.2, 0.003, 3, 4, 60, 120, 0.04, 400},
    {0.23, 0.005, 3, 4, 70, 110, 0.04, 450},
    {0.23, 0.005, 4, 6, 70, 110, 0.04, 450},
}};

class PlayerTrail : public WordTrail {
 public:
  PlayerTrail(Game& g, int length, long chain) : WordTrail(g, length, chain) { kind = "word trail"; }

 protected:
  const MoveRecord& record() const override { return g_.state.player; }
  // One counter per word length, handed out by reference so that the base class can advance it.
  int& counter() override { return g_.refs.trail_word[static_cast<std::size_t>(length())]; }
  eng::SystemId& effect_slot() override { return g_.refs.latest_trail[static_cast<std::size_t>(length())]; }
  long chain_in_force() const override { return g_.refs.player_chain; }
  int words_celebrated() const override { return celebrated_so_far(g_.refs.trail_word); }
  // The pair is kept between trails and moves, so each swap continues from the last one: blue
  // fading to white becomes white fading to blue, then back. A length without words leaves it
  // untouched.
  void swap_colours() override {
    if (g_.state.player.lettercount[static_cast<std::size_t>(length())] < 1) return;
    ScreenRefs& r = g_.refs;
    if (r.player_spark_colour == eng::kBlue) {
      r.player_spark_colour = eng::kWhite;
      r.player_spark_fade = eng::kBlue;
    } else if (r.player_spark_colour == eng::kWhite) {
      r.player_spark_colour = eng::kBlue;
      r.player_spark_fade = eng::kWhite;
    }
  }
  eng::ParticleType make_spark() const override {
    const double s = g_.state.display.spark_scale;
    eng::ParticleType t = length() == 2
        ? trail_spark(eng::ParticleShape::Flare, s, 2 * s, 0.1, 0.2, 20, 150, g_.refs.player_spark_colour, g_.refs.player_spark_fade)
        : trail_spark(eng::ParticleShape::Star, s, 4 * s, 0.1, 0.5, 100, 300, g_.refs.player_spark_colour, g_.refs.player_spark_fade);
    t.orient_to_motion = true;
    return t;
  }
  void pop_up(double px, double py) override {
    const int L = length();
    PopupLook look;
    look.kind = "score pop-up";
    look.points = word_points(L);
    look.particle = popup_particle(engine().picture("score_popup"), look.points,
                                   kPlayerThrows[static_cast<std::size_t>(L)], popup_least_size(g_));
    look.sounds = kScoreSounds;
    look.depth = ::depth::kScorePopup;
    // The look is moved into the pop-up, so the burst test below goes by L and not by look.points.
    engine().create<ScorePopup>(px, py, g_, std::move(look));
    if (L == 5) engine().create<BigBurst>(px, py, g_);
  }
  // Passes on this trail's own chain number, not the one in force, so a superseded chain cannot
  // renew itself.
  void start_trail(int L, double px, double py) override { engine().create<PlayerTrail>(px, py, g_, L, chain_); }
  void after_last_length() override {}
};

}  // namespace

void celebrate_player_move(Game& g) {
  ScreenRefs& r = g.refs;
  r.trail_word.fill(1);
  // This chain takes over from any the previous move left running.
  const long chain = ++r.player_chain;
  // The chain begins at length 2 even for a move without two-letter words; after a reset the start
  // then reads 0, the list's end mark.
  const WordPositions& two = g.state.player.positions[2];
  g.engine.create<PlayerTrail>(two.start_x(1), two.start_y(1), g, 2, chain);
  award_move_medals(g);
}

// Raises both numbers without creating a trail, so trails still running no longer match
// chain_in_force().
void end_running_chains(Game& g) {
  ++g.refs.player_chain;
  ++g.refs.comp_chain;
}
