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
  // Per cell, for the front and the back face of the tile: its rating, the
  // points of the words it finishes and the weight of the computer's
  // unfinished words it joins.
  Grid<double> front_ratings, back_ratings;
  Grid<double> front_points, back_points;
  Grid<double> front_threats, back_threats;
  // Both faces' ratings in one grid for the ranking, 2ns x 2ns: the front at
  // (c, r), the back at (c, r + ns); columns ns and above stay 0.
  Grid<double> both_ratings;
  // Per cell: the player's unfinished words it would block, times the
  // blocking weight, and the computer's own that miss just this cell.
  Grid<double> weighted_player_threats, threats_when_empty;

  // Fresh grids of 0 for a board of ns x ns cells.
  void resize(int ns);
  // Every cell of every grid 0, keeping the sizes.
  void clear_grids();
};
