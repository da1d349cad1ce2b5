#pragma once
// The review of the match that has just ended, from the game state.
#include "endgame/review.h"

struct GameState;

// The review of the match, scored with the full word lists and the match's two-letter setting.
MatchReview review_match(const GameState& s);
