#pragma once
// Working values of the computer's move: the tile it holds, the accumulators
// of one cell's rating, the ranking of the best placements and its counters.
#include <array>
#include <cstddef>

// The two faces of the computer's tile, in lower case: the front (an even
// entry of the tile table) and the back (the entry after it).
struct TileFaces {
  char front = 'a', back = 'b';
  // Face 1 is the front, face 2 the back.
  char face(int n) const { return n == 1 ? front : back; }
};

struct AiState {
  TileFaces tile;  // the tile the computer is placing

  // Accumulators of one cell's rating, gathered window by window.
  double face_points = 0;  // points of the computer's words the trial face finishes
  double own_threat = 0;   // weight of the computer's unfinished words through the cell
  // The part of own_threat from three- to five-cell windows, per line
  // (horizontal, vertical, falling and rising diagonal); [4] is the slot of
  // two-cell windows, which no line tally counts.
  std::array<double, 5> own_threat_by_line{};
  int current_line = 0;          // the line whose windows are being read, 4 for two-cell windows
  double player_threat = 0;      // weight of the player's unfinished words this cell would block
  double own_threat_when_empty = 0;  // weight of the computer's unfinished words missing just this cell
  bool in_empty_pass = false;    // the cell is being read empty (only then does the value above grow)
  double threat_rating = 0;      // the threat part of the last face's rating
  double face_rating = 0;        // the last face's whole rating

  // The choice.
  double best_front_rating = 0, best_back_rating = 0;  // the largest rating of each face
  // The twenty best ratings, best first, with their column and row in the
  // two-face grid (a row of ns or more is the back face, ns rows lower).
  std::array<double, 20> ranked_rating{};
  std::array<int, 20> ranked_column{}, ranked_row{};
  int chosen_rank = 0;     // the rank the level picked
  char placed_face = 'a';  // the face the computer put down
  // Times in the match that no rating rose above zero or the fallback's cell
  // was taken: the first fallback plays the centre.
  int fallback_count = 0;
  // The computer's moves in the cycle of a varying level (every third is strong).
  int strength_cycle_move = 0;

  // Each reset clears its own set, and the sets differ on purpose: the values
  // a set leaves alone carry over to the step that reads them.

  // Between the two faces of one cell: the face's points, threat and line tallies.
  void clear_face_accumulators() {
    face_points = 0;
    own_threat = 0;
    for (std::size_t i = 0; i < 4; ++i) own_threat_by_line[i] = 0;
  }
  // After each rated cell: everything one cell's rating gathered.
  void clear_cell_accumulators() {
    clear_face_accumulators();
    own_threat_by_line[4] = 0;
    current_line = 0;
    player_threat = 0;
    own_threat_when_empty = 0;
    in_empty_pass = false;
  }
  // When the player's tile lands: the last choice's best ratings and the
  // tallies; face_rating, own_threat and player_threat keep the last move's values.
  void clear_for_next_move() {
    best_front_rating = 0;
    best_back_rating = 0;
    face_points = 0;
    threat_rating = 0;
    own_threat_when_empty = 0;
    for (std::size_t i = 0; i < 4; ++i) own_threat_by_line[i] = 0;
    current_line = 0;
  }
  // At the start of a match: also what a move keeps from the last one, and the
  // fallback and varying-level counters.
  void reset_for_match() {
    clear_for_next_move();
    own_threat = 0;
    player_threat = 0;
    face_rating = 0;
    own_threat_by_line.fill(0);
    fallback_count = 0;
    strength_cycle_move = 0;
  }
};
