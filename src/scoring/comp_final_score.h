#pragma once
// The computer's word scoring: the words that its placed tile completes.
#include "board/position.h"
#include "scoring/word_scoring.h"

struct MoveRecord;

// Examines every window through (c, r) in the shared window order on the
// board (the computer's tile already on it), scores the computer's words by the
// full word lists whatever the level, into the record and the position's
// comp_score. Counts no lines and starts no celebration.
void score_computer_tile(Position& p, const WordScoring& rules, MoveRecord& record, int c, int r);
