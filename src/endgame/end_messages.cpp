/*
 * Picks the closing text of a match from its two final scores. The scores give a result and a
 * margin band, these two select a cell of a fixed table, the display profile selects one of the
 * cell's two lists, and the random generator draws from that list. The table is constant, so only
 * the generator's state changes between calls.
 */
#include "endgame/end_messages.h"

#include <cmath>

#include "base/rng.h"

namespace {

using Texts = std::vector<std::string>;

struct Cell {
  Texts phone;   // wide and mid profiles
  Texts tablet;
};

// The cells are static and built on the first call, so the returned reference stays valid after
// the function ends.
const Cell& cell(MatchResult result, MarginBand band) {
  static const Cell victory_blowout{
      {"Wow! that was a blowout, I guess humans are pretty smart after all",
       "Well, this is embarrassing, you walloped me!"},
      {"Wow! that was a blowout", "Way to go!"}};
  static const Cell victory_clear{
      {"Victory is yours!", "You Win!!", "You outplayed me, Well done", "Well played! (for a human)"},
      {"You Win!!", "Well done", "Well played!"}};
  static const Cell victory_close{
      {"You win?!?! Inconceivable!", "That was a close one! Well done", "I thought I had you, but you bested me"},
      {"You win?!", "That was a close one! Well done", "I thought I had you, but you bested me"}};
  static const Cell defeat_blowout{
      {"I gotcha pretty good on that one, care for a rematch?", "Chalk one up for the computers of the world!"},
      {"I gotcha pretty good on that one, care to go again?"}};
  static const Cell defeat_clear{
      {"Good Effort!", "Nice Try!", "Better Luck Next Time"},
      {"Good Effort!", "Nice Try!", "Better Luck Next Time"}};
  static const Cell defeat_close{
      {"Oh so close! Care for another go?", "whew! That was a close one, you almost had me!"},
      {"Oh so close! Go again?", "whew! That was a close one, you almost had me!"}};
  static const Cell tie{
      {"Tie!", "Even Stevens ;)", "We appear equally matched Care for rematch?"},
      {"Tie!", "Even Stevens ;)"}};

  // A tie is settled before the band is looked at, so its band has no effect.
  if (result == MatchResult::tie) return tie;
  const bool won = result == MatchResult::victory;
  switch (band) {
    case MarginBand::blowout: return won ? victory_blowout : defeat_blowout;
    case MarginBand::clear: return won ? victory_clear : defeat_clear;
    // Takes close, and also level should a caller pair it with a victory or defeat.
    default: return won ? victory_close : defeat_close;
  }
}

}  // namespace

// The sign of the difference is dropped, so both sides are measured alike. The limits are uneven:
// 20 is still clear while anything above it is a blowout, and 5 is clear while 4 is close.
MarginBand margin_band(double player_score, double comp_score) {
  if (player_score == comp_score) return MarginBand::level;
  const double margin = std::fabs(player_score - comp_score);
  if (margin > 20) return MarginBand::blowout;
  if (margin >= 5) return MarginBand::clear;
  return MarginBand::close;
}

const std::vector<std::string>& end_messages(MatchResult result, MarginBand band, bool tablet) {
  const Cell& c = cell(result, band);
  return tablet ? c.tablet : c.phone;
}

// For example, 30 to 24 is a victory by 6, hence clear: a phone draws from four texts, a tablet
// from three.
std::string choose_end_text(double mine, double theirs, bool tablet, Rng& rng) {
  const MatchResult result = mine > theirs   ? MatchResult::victory
                             : mine < theirs ? MatchResult::defeat
                                             : MatchResult::tie;
  return rng.choose(end_messages(result, margin_band(mine, theirs), tablet));
}
