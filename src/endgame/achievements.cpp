#include "endgame/achievements.h"

#include <array>
#include <string>

#include "startup/game_state.h"
#include "store/store.h"

namespace {

struct Threshold {
  int value;
  int Records::*flag;
  MedalTier tier;
};

constexpr std::array<Threshold, 3> kPlay{{
    {25, &Records::highplay25, MedalTier::bronze},
    {50, &Records::highplay50, MedalTier::silver},
    {75, &Records::highplay75, MedalTier::gold},
}};
constexpr std::array<Threshold, 3> kDirection{{
    {2, &Records::a_direction2, MedalTier::bronze},
    {3, &Records::a_direction3, MedalTier::silver},
    {4, &Records::a_direction4, MedalTier::gold},
}};
constexpr std::array<Threshold, 3> kHold{{
    {20, &Records::good_d_20, MedalTier::bronze},
    {15, &Records::good_d_15, MedalTier::silver},
    {10, &Records::good_d_10, MedalTier::gold},
}};

}  // namespace

MedalAwards achieve_playscore(GameState& s) {
  MedalAwards awards{MedalKind::play};
  const double playscore = s.player.playscore;
  // 1. below 25: nothing.  2.-4. each threshold reached and not yet earned.
  for (const auto& t : kPlay) {
    if (playscore < t.value || s.records.*(t.flag) != 0) continue;
    earn_flag(s, t.flag);
    EndState& e = s.endgame;
    e.medal_message_1_score = std::to_string(t.value);
    e.medal_message_2_score = "Point";
    e.medal_message_3_score = "Play!";
    awards.add(t.tier);
  }
  return awards;
}

MedalAwards achieve_direction(GameState& s) {
  MedalAwards awards{MedalKind::direction};
  // 1. fewer than two lines: nothing.  2.-4. only the medal for the exact count.
  for (const auto& t : kDirection) {
    if (s.check.p_direction != t.value || s.records.*(t.flag) != 0) continue;
    earn_flag(s, t.flag);
    EndState& e = s.endgame;
    e.medal_message_1_dir = std::to_string(t.value);
    e.medal_message_2_dir = "Way";
    e.medal_message_3_dir = "Score!";
    awards.add(t.tier);
  }
  return awards;
}

MedalAwards award_hold_medals(GameState& s) {
  MedalAwards awards{MedalKind::hold};
  // 1.-3. in this order, whether the match was won or lost and whether earned before.
  for (const auto& t : kHold) {
    if (s.match.comp_score > t.value) continue;
    earn_flag(s, t.flag);
    EndState& e = s.endgame;
    e.medal_message_1 = "Hold";
    e.medal_message_2 = "to " + std::to_string(t.value);
    e.medal_message_3 = "Points";
    awards.add(t.tier);
  }
  return awards;
}
