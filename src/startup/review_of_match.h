#pragma once
// The review of the match that has just ended, from what the match keeps for
// undo: the turn snapshots (one per turn dealt, and one taken at the end) and
// the player's deck. Turns taken back by undo are no longer among them, and a
// resumed match's snapshots start at the turn it was resumed.
#include <vector>

#include "endgame/review.h"

struct GameState;

// The starts of turns 1 to deckcount: the last one is the position the match ended on.
std::vector<TurnStart> turn_starts(const GameState& s);
// The review of the match, scored with the full word lists and the match's two-letter setting.
MatchReview review_match(const GameState& s);
