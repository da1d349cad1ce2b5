#pragma once
// The records kept between runs, as held in memory while the game runs.
#include <vector>

struct Records {
  std::vector<double> high_scores{0, 0, 0, 0, 0};    // victories with 20 tiles, highest first
  std::vector<double> high_scores25{0, 0, 0, 0, 0};
  std::vector<double> high_scores30{0, 0, 0, 0, 0};
  std::vector<double> high_scores35{0, 0, 0, 0, 0};
  // The medals, 1 once earned (the store keeps them under their old keys).
  int lines_medal_2 = 0, lines_medal_3 = 0, lines_medal_4 = 0;              // "2 Way Score!" ...: lines scored in one move
  int hold_medal_20 = 0, hold_medal_15 = 0, hold_medal_10 = 0;              // "Hold to 20 pts" ...: the computer held to it
  int big_play_medal_25 = 0, big_play_medal_50 = 0, big_play_medal_75 = 0;  // "25 Point Play!" ...: one move's points

  // The list of a tile count: 20, 25, 30 or 35 (anything else: the 20-tile list).
  std::vector<double>& list_for(int tiles);
};
