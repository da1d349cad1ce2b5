/*
 * Sizes and zeroes the grids that rating fills and ranking reads; rating skips occupied cells, so
 * a stale value left there could still be ranked.
 */
#include "opponent/computer_scratch.h"

void ComputerScratch::resize(int ns) {
  for (Grid<double>* g : {&front_ratings, &back_ratings, &front_points, &back_points,
                          &front_threats, &back_threats, &weighted_player_threats, &threats_when_empty})
    *g = Grid<double>(ns, ns, 0.0);
  both_ratings = Grid<double>(2 * ns, 2 * ns, 0.0);
  trial_letters = Grid<char>(ns, ns, kEmptyCell);
}

void ComputerScratch::clear_grids() {
  // trial_letters is left out: each evaluation copies the board's letters over it first.
  for (Grid<double>* g : {&front_ratings, &back_ratings, &both_ratings, &front_points,
                          &back_points, &front_threats, &back_threats, &weighted_player_threats,
                          &threats_when_empty})
    g->fill(0.0);
}
