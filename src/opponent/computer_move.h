#pragma once
// What the computer's turn gave: the cell its tile went to, or the end of the match.

struct ComputerMove {
  bool match_over = false;  // no tile left for the computer, or no empty cell
  bool placed = false;      // a tile went down on (c, r)
  int c = -1, r = -1;
};
