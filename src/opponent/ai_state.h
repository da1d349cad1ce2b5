#pragma once
// Working values of the computer's move: the tile it holds, the accumulators
// of one cell's rating, the ranking of the best placements and its counters.
#include <array>

struct AiState {
  char completter[3] = {'*', 'a', 'b'};  // [1] front face, [2] back face, lower case

  // Accumulators of one cell's evaluation.
  double comp_check_score = 0;
  double comp_threat = 0;
  std::array<double, 5> threat_direction{};  // [0..3] per line; [4] unused by the tallies
  int threat_direction_counter = 0;
  double player_threat = 0;
  double empty_value = 0;
  int empty_value_check = 0;
  double total_threat_score = 0;
  double total_AI = 0;

  // The choice.
  double letter1max = 0, letter2max = 0;
  std::array<double, 20> ranked_score{};
  std::array<int, 20> ranked_xpos{}, ranked_ypos{};
  int ai_choice = 0;
  char final_comp_letter = 'a';
  int firstplay = 0;
  int varydif_counter = 0;
};
