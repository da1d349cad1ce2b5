#pragma once
// The computer's working grids for one move: the rating of every empty cell
// for each face of its tile, and the parts the rating is made of. They are
// rebuilt on every move; nothing in them outlives the move but the last
// ratings the state dump shows.
#include "base/grid.h"
#include "board/board.h"

struct ComputerScratch {
  // The board's letters, copied at the start of the rating, with the face
  // being tried written into the cell being rated.
  Grid<char> trial_letters;
  Grid<double> total_AI_board_1, total_AI_board_2;  // each face's rating
  Grid<double> double_AI_board;  // 2ns x 2ns: face 1 at (c, r), face 2 at (c, r + ns)
  Grid<double> comp_score_board_1, comp_score_board_2;
  Grid<double> comp_threat_board1, comp_threat_board2;
  Grid<double> player_threat_board, empty_value_board;

  // Fresh grids of 0 for a board of ns x ns cells.
  void resize(int ns);
  // Every cell of every grid 0, keeping the sizes.
  void clear_grids();
};
