#pragma once
// The computer's word scoring: the words that its placed tile completes.
struct GameState;

// Examines every window through (x, y) in the shared window order on
// comp_check_board (a fresh copy of board), scores the computer's words by the
// full word lists whatever the level, into state.computer and
// position.comp_score. Counts no lines and starts no celebration.
void score_computer_tile(GameState& s, int x, int y);

// One window each, its cells in reading order.
void Final_Comp_Checkword2(GameState& s, int x1, int y1, int x2, int y2);
void Final_Comp_Checkword3(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3);
void Final_Comp_Checkword4(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
void Final_Comp_Checkword5(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int x5,
                           int y5);
