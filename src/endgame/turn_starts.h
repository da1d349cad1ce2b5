#pragma once
// The starts of a match's turns, from what the match keeps for undo: the turn
// snapshots (one per turn dealt, and one taken at the end) and the player's
// deck. Turns taken back by undo are no longer among them, and a resumed
// match's snapshots start at the turn it was resumed.
#include <vector>

#include "board/deck.h"
#include "board/position.h"
#include "board/undo.h"
#include "endgame/review.h"

// The starts of turns 1 to the position's turn number: the last one is the
// position the match ended on. `resumed_tile` is the tile that was in hand when
// a resumed match was saved (none: its faces are 0), which its first turn shows.
std::vector<TurnStart> turn_starts(const Position& final_position, const Snapshots& snap, SavedFirstTile resumed_tile);
