#include "endgame/achievements.h"

#include <array>
#include <string>

#include "store/store.h"

namespace {

struct Medal {
  int value;  // the threshold, or the number of lines
  int Records::*flag;
  MedalTier tier;
};
using Medals = std::array<Medal, 3>;

constexpr Medals kPlay{{
    {25, &Records::big_play_medal_25, MedalTier::bronze},
    {50, &Records::big_play_medal_50, MedalTier::silver},
    {75, &Records::big_play_medal_75, MedalTier::gold},
}};
constexpr Medals kDirection{{
    {2, &Records::lines_medal_2, MedalTier::bronze},
    {3, &Records::lines_medal_3, MedalTier::silver},
    {4, &Records::lines_medal_4, MedalTier::gold},
}};
constexpr Medals kHold{{
    {20, &Records::hold_medal_20, MedalTier::bronze},
    {15, &Records::hold_medal_15, MedalTier::silver},
    {10, &Records::hold_medal_10, MedalTier::gold},
}};

// Awards, in the table's order, every medal that `earned` admits: its flag
// becomes 1 in memory and in the store, and `caption` sets the caption lines
// of its kind, so that these show the last medal awarded.
template <class Earned, class Caption>
MedalAwards award(const MedalBook& book, MedalKind kind, const Medals& medals, Earned earned, Caption caption) {
  MedalAwards awards{kind};
  for (const Medal& m : medals) {
    if (!earned(m)) continue;
    earn_flag(book.store, book.records, m.flag);
    caption(book.captions, m.value);
    awards.add(m.tier);
  }
  return awards;
}

}  // namespace

MedalAwards achieve_playscore(const MedalBook& book, double playscore) {
  // Every threshold reached for the first time.
  return award(
      book, MedalKind::play, kPlay,
      [&](const Medal& m) { return playscore >= m.value && book.records.*(m.flag) == 0; },
      [](EndState& e, int value) {
        e.play_caption = {std::to_string(value), "Point", "Play!"};
      });
}

MedalAwards achieve_direction(const MedalBook& book, int lines) {
  // Only the medal for the exact number of lines, the first time.
  return award(
      book, MedalKind::direction, kDirection,
      [&](const Medal& m) { return lines == m.value && book.records.*(m.flag) == 0; },
      [](EndState& e, int value) {
        e.direction_caption = {std::to_string(value), "Way", "Score!"};
      });
}

MedalAwards award_hold_medals(const MedalBook& book, double comp_score) {
  // Whether the match was won or lost and whether earned before.
  return award(
      book, MedalKind::hold, kHold, [&](const Medal& m) { return comp_score <= m.value; },
      [](EndState& e, int value) {
        e.hold_caption = {"Hold", "to " + std::to_string(value), "Points"};
      });
}
