#pragma once
// Undo's restore on the game state: back to the start of the previous turn,
// from that turn's snapshot. The screen's part (the button, the clear-effects
// flag, removing the elements of the turns taken back) is board/ui/undo.h.
struct GameState;

// At turn 1 (or before) nothing changes and false is returned. Otherwise
// deckcount goes down by 1 to t; board, owners, both scores (printscore too)
// and tl are those of snapshot t; the tile of turn t is in hand again, front
// face up (in a resumed match at t = 1, the tile that was in hand when it was
// saved); and nothing is in motion or waiting for the computer any more.
bool restore_previous_turn(GameState& s);
