#pragma once
// The match settings chosen in the menu; they live for the run only.
#include "board/position.h"
#include "opponent/strength.h"

struct Settings {
  int difficulty_set = 5;      // skill level 1 to 10
  double set_defense = 1;      // strategy weight: 100, 4, 2, 1, 0.5, 0.2, 0
  int tl_set = 20;             // tiles per side: 20, 25, 30, 35
  int go_first = 1;            // 1: the player places the first tile
  int score_2_letter_words = 0;
  double vol = 1;              // sound on 1, off 0
};
