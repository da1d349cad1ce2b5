#pragma once
// The computer's turn: draws its tile, rates the board, chooses and places.
#include "opponent/computer_move.h"

struct ComputerTurn;

// The computer's move, or the end of the match when the computer has no tile
// left or the board is full.
ComputerMove take_computer_turn(const ComputerTurn& turn);

// The whole move with the two faces of the tile (kept as the turn's
// AiState::tile): the per-move adjustments, the rating of every empty cell,
// then the ranking, choice and placement.
ComputerMove play_computer_tile(const ComputerTurn& turn, char face1, char face2);
