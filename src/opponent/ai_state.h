#pragma once
// Working values of the computer's move: the tile it holds, the accumulators
// of one cell's rating, the ranking of the best placements and its counters.
#include <array>
#include <cstddef>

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

  // Each reset clears its own set, and the sets differ on purpose: the values
  // a set leaves alone carry over to the step that reads them.

  // Between the two faces of one cell: the face's points, threat and line tallies.
  void clear_face_accumulators() {
    comp_check_score = 0;
    comp_threat = 0;
    for (std::size_t i = 0; i < 4; ++i) threat_direction[i] = 0;
  }
  // After each rated cell: everything one cell's rating gathered.
  void clear_cell_accumulators() {
    clear_face_accumulators();
    threat_direction[4] = 0;
    threat_direction_counter = 0;
    player_threat = 0;
    empty_value = 0;
    empty_value_check = 0;
  }
  // When the player's tile lands: the last choice's best ratings and the
  // tallies; total_AI, comp_threat and player_threat keep the last move's values.
  void clear_for_next_move() {
    letter1max = 0;
    letter2max = 0;
    comp_check_score = 0;
    total_threat_score = 0;
    empty_value = 0;
    for (std::size_t i = 0; i < 4; ++i) threat_direction[i] = 0;
    threat_direction_counter = 0;
  }
  // At the start of a match: also the fallback and varying-level counters.
  void reset_for_match() {
    firstplay = 0;
    varydif_counter = 0;
    comp_check_score = 0;
    comp_threat = 0;
    player_threat = 0;
    total_AI = 0;
    letter1max = 0;
    letter2max = 0;
    total_threat_score = 0;
    empty_value = 0;
    threat_direction.fill(0);
    threat_direction_counter = 0;
  }
};
