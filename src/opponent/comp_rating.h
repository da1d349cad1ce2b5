#pragma once
// The computer's rating of every empty cell with both faces of its tile: the
// points of the words a face finishes, the weight of its own unfinished words
// it builds or spoils, and the weight of the player's unfinished words it
// blocks.
struct ComputerTurn;
struct AiState;

// Examines every window through (x, y) on the trial letters / owners and
// adds to the accumulators of the turn's AiState.
void examine_windows_through(const ComputerTurn& turn, int x, int y);

// The rating of one face from the accumulators after its pass: sets
// threat_rating and face_rating and returns face_rating.
double rate_face(AiState& ai, double defense);

// Copies board into the trial letters and rates every empty cell in three
// passes (empty cell, face 1, face 2), filling the rating grids. Occupied
// cells are left as they are (0 after the player's placement).
void evaluate_board(const ComputerTurn& turn);

// The same evaluation with each pass reading the trial board itself
// (examine_windows_through on the trial letters / owners): the reference the
// one-walk evaluation is held to, and the way for boards of other sizes.
void evaluate_board_by_passes(const ComputerTurn& turn);
