#pragma once
// The computer's choice of move: its strength for the move, the ranking of the
// twenty best cell-and-face ratings, the pick within the level's window of
// ranks, the fallback placement, and putting the tile down.
#include <optional>

#include "opponent/computer_move.h"

struct ComputerTurn;

// The first step of a move: counts it and sets difficulty and defense
// (periodic strong moves at the varying levels, no blocking in the last two
// moves when the player went first).
void apply_move_adjustments(const ComputerTurn& turn);

// Sets best_front_rating and best_back_rating; true when both are 0, i.e. no cell and face
// rates above zero.
bool all_ratings_zero(const ComputerTurn& turn);

// Fills ranked_rating / ranked_column / ranked_row with the twenty largest
// entries of both_ratings, zeroing each as it is taken.
void rank_placements(const ComputerTurn& turn);

// The range of ranks r is drawn from at a level; none at levels 9 and 10,
// which always take rank 0.
struct RankRange {
  int lo = 0, hi = 0;
};
std::optional<RankRange> rank_range(int difficulty);

// Sets chosen_rank for the level in force, drawing from the turn's generator.
void choose_rank(const ComputerTurn& turn);

// Writes the face to the board and scores the computer's words.
ComputerMove place_comp_tile(const ComputerTurn& turn, int c, int r, char face);

// The fallback placement of face 1: the centre on the first fallback of the
// match, a random cell later, the first empty cell when the target is taken.
ComputerMove place_fallback(const ComputerTurn& turn);

// Everything after the evaluation: zero test, ranking, choice and placement.
ComputerMove choose_and_place(const ComputerTurn& turn);
