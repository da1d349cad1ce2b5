#pragma once
// The match settings chosen in the menu; they live for the run only.
#include "board/position.h"
#include "opponent/strength.h"

struct Settings {
  int chosen_level = 5;               // skill level 1 to 10
  double chosen_strategy_weight = 1;  // 100, 4, 2, 1, 0.5, 0.2, 0
  int tiles_per_side = 20;            // 20, 25, 30, 35
  int go_first = 1;                   // 1: the player places the first tile
  int score_2_letter_words = 0;
  double volume = 1;                  // sound on 1, off 0
};
