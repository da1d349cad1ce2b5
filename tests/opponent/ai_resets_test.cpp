// The computer's three resets clear different sets of its working values; a
// value one of them leaves alone is read later (the state dump shows total_AI
// between the player's landing and the computer's move), so the sets must stay apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opponent/ai_state.h"

namespace {

AiState all_set() {
  AiState ai;
  ai.comp_check_score = ai.comp_threat = ai.player_threat = ai.empty_value = 1;
  ai.total_threat_score = ai.total_AI = ai.letter1max = ai.letter2max = 1;
  ai.threat_direction.fill(1);
  ai.threat_direction_counter = ai.empty_value_check = ai.firstplay = ai.varydif_counter = 1;
  return ai;
}

// The names of the values still set.
std::vector<std::string> kept(const AiState& ai) {
  std::vector<std::string> k;
  auto keep = [&](const char* name, double v) { if (v != 0) k.emplace_back(name); };
  keep("comp_check_score", ai.comp_check_score);
  keep("comp_threat", ai.comp_threat);
  keep("threat_direction[0..3]", ai.threat_direction[0] + ai.threat_direction[1] + ai.threat_direction[2] + ai.threat_direction[3]);
  keep("threat_direction[4]", ai.threat_direction[4]);
  keep("threat_direction_counter", ai.threat_direction_counter);
  keep("player_threat", ai.player_threat);
  keep("empty_value", ai.empty_value);
  keep("empty_value_check", ai.empty_value_check);
  keep("total_threat_score", ai.total_threat_score);
  keep("total_AI", ai.total_AI);
  keep("letter1max", ai.letter1max);
  keep("letter2max", ai.letter2max);
  keep("firstplay", ai.firstplay);
  keep("varydif_counter", ai.varydif_counter);
  return k;
}

using Names = std::vector<std::string>;

TEST(AiResets, EachResetClearsItsOwnSet) {
  AiState face = all_set();
  face.clear_face_accumulators();
  EXPECT_EQ(kept(face), (Names{"threat_direction[4]", "threat_direction_counter", "player_threat", "empty_value",
                               "empty_value_check", "total_threat_score", "total_AI", "letter1max", "letter2max",
                               "firstplay", "varydif_counter"}));
  AiState cell = all_set();
  cell.clear_cell_accumulators();
  EXPECT_EQ(kept(cell), (Names{"total_threat_score", "total_AI", "letter1max", "letter2max", "firstplay",
                               "varydif_counter"}));
  AiState move = all_set();
  move.clear_for_next_move();
  EXPECT_EQ(kept(move), (Names{"comp_threat", "threat_direction[4]", "player_threat", "empty_value_check",
                               "total_AI", "firstplay", "varydif_counter"}));
  AiState match = all_set();
  match.reset_for_match();
  EXPECT_EQ(kept(match), (Names{"empty_value_check"}));
}

}  // namespace
