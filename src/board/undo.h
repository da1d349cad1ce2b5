#pragma once
// Undo's restore of the position: back to the start of the previous turn,
// from that turn's snapshot. What else undo resets (the records of the moves,
// the locks of the screen, the elements of the turns taken back) is the game
// screen's part, in game/undo_button.h.
#include "board/deck.h"
#include "board/position.h"

// The tile a resumed match was saved with (0: none): undo back to the first
// turn of that match shows it again instead of the deck's first tile.
struct SavedFirstTile {
  char front = 0, back = 0;
};

// At turn 1 (or before), or without a snapshot of the turn before, nothing
// changes and false is returned. Otherwise turn_number goes down by 1 to t;
// board, owners, both scores and tiles left are those of snapshot t; and the
// tile of turn t is in hand again, front face up.
bool restore_previous_turn(Position& p, const Snapshots& snap, SavedFirstTile first);
