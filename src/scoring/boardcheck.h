#pragma once
// The player's board check: the words that the player's new tile completes.
struct GameState;

// Examines every window through (px, py) in the shared window order, scores
// the player's words into state.player and position.score, counts in
// check.p_direction the lines that scored a word of three to five letters.
void score_player_tile(GameState& s, int px, int py);

// One window each, its cells in forward order (cell 1 first).
void Checkword2(GameState& s, int x1, int y1, int x2, int y2);
void Checkword3(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3);
void Checkword4(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
void Checkword5(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int x5, int y5);
