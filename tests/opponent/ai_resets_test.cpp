// The computer's three resets clear different sets of its working values; a
// value one of them leaves alone is read later (the state dump shows face_rating
// between the player's landing and the computer's move), so the sets must stay apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opponent/ai_state.h"

namespace {

// Sets each working value the test tracks to 1 or true, runs one reset on that state and lists by
// name what is still not zero, so a single comparison shows both what a reset cleared and what it
// left alone. Each reset gets its own fresh state, since a value cleared by one would otherwise
// look cleared by the next too. The names come out in the fixed order of the listing function, and
// the expected lists must follow it.
AiState all_set() {
  AiState ai;
  ai.face_points = ai.own_threat = ai.player_threat = ai.own_threat_when_empty = 1;
  ai.threat_rating = ai.face_rating = ai.best_front_rating = ai.best_back_rating = 1;
  ai.own_threat_by_line.fill(1);
  ai.current_line = ai.fallback_count = ai.strength_cycle_move = 1;
  ai.in_empty_pass = true;
  return ai;
}

// The names of the values still set.
std::vector<std::string> kept(const AiState& ai) {
  std::vector<std::string> k;
  auto keep = [&](const char* name, double v) { if (v != 0) k.emplace_back(name); };
  keep("face_points", ai.face_points);
  keep("own_threat", ai.own_threat);
  keep("own_threat_by_line[0..3]", ai.own_threat_by_line[0] + ai.own_threat_by_line[1] + ai.own_threat_by_line[2] + ai.own_threat_by_line[3]);
  keep("own_threat_by_line[4]", ai.own_threat_by_line[4]);
  keep("current_line", ai.current_line);
  keep("player_threat", ai.player_threat);
  keep("own_threat_when_empty", ai.own_threat_when_empty);
  keep("in_empty_pass", ai.in_empty_pass);
  keep("threat_rating", ai.threat_rating);
  keep("face_rating", ai.face_rating);
  keep("best_front_rating", ai.best_front_rating);
  keep("best_back_rating", ai.best_back_rating);
  keep("fallback_count", ai.fallback_count);
  keep("strength_cycle_move", ai.strength_cycle_move);
  return k;
}

using Names = std::vector<std::string>;

TEST(AiResets, EachResetClearsItsOwnSet) {
  AiState face = all_set();
  face.clear_face_accumulators();
  EXPECT_EQ(kept(face), (Names{"own_threat_by_line[4]", "current_line", "player_threat", "own_threat_when_empty",
                               "in_empty_pass", "threat_rating", "face_rating", "best_front_rating", "best_back_rating",
                               "fallback_count", "strength_cycle_move"}));
  AiState cell = all_set();
  cell.clear_cell_accumulators();
  EXPECT_EQ(kept(cell), (Names{"threat_rating", "face_rating", "best_front_rating", "best_back_rating", "fallback_count",
                               "strength_cycle_move"}));
  AiState move = all_set();
  move.clear_for_next_move();
  EXPECT_EQ(kept(move), (Names{"own_threat", "own_threat_by_line[4]", "player_threat", "in_empty_pass",
                               "face_rating", "fallback_count", "strength_cycle_move"}));
  // in_empty_pass survives even this widest reset, so a new match does not by itself turn the flag
  // off.
  AiState match = all_set();
  match.reset_for_match();
  EXPECT_EQ(kept(match), (Names{"in_empty_pass"}));
}

}  // namespace
