#pragma once
// The computer's word scoring: the words that its placed tile completes.
#include "board/position.h"
#include "scoring/word_scoring.h"

struct GameState;
struct MoveRecord;

// Examines every window through (c, r) in the shared window order on
// comp_check_board (a fresh copy of board), scores the computer's words by the
// full word lists whatever the level, into the record and the position's
// comp_score. Counts no lines and starts no celebration.
void score_computer_tile(Position& p, const WordScoring& rules, MoveRecord& record, int c, int r);

// One window each, its cells in reading order.
void Final_Comp_Checkword2(GameState& s, int x1, int y1, int x2, int y2);
void Final_Comp_Checkword3(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3);
void Final_Comp_Checkword4(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
void Final_Comp_Checkword5(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int x5,
                           int y5);
