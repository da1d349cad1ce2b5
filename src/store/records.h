#pragma once
// The records kept between runs, as held in memory while the game runs.
#include <vector>

struct Records {
  std::vector<double> high_scores{0, 0, 0, 0, 0};    // victories with 20 tiles, highest first
  std::vector<double> high_scores25{0, 0, 0, 0, 0};
  std::vector<double> high_scores30{0, 0, 0, 0, 0};
  std::vector<double> high_scores35{0, 0, 0, 0, 0};
  int a_direction2 = 0, a_direction3 = 0, a_direction4 = 0;
  int good_d_20 = 0, good_d_15 = 0, good_d_10 = 0;
  int highplay25 = 0, highplay50 = 0, highplay75 = 0;

  // The list of a tile count: 20, 25, 30 or 35 (anything else: the 20-tile list).
  std::vector<double>& list_for(int tiles);
};
