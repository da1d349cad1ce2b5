#pragma once
// The Undo button's work on the game screen. A press clears the screen's
// passing effects at once (the clear-effects flag, endgame/ui/clear_effects.h)
// and, 4 frames later, takes back one turn: presses within those 4 frames make
// one restore, presses further apart one restore each.
#include "screen/undo_timer.h"

class Game;

// The press: ignored before the player's first tile has been dealt.
void press_undo(Game& g);

// The restore itself: every element of the turns taken back leaves the screen
// (the tile in hand or in flight, the player's placed tiles, the computer's
// replies landed or landing, their celebrations, the end of the match), the
// state goes back to the previous turn's snapshot (board/undo.h) and its tile
// is dealt again. At turn 1 nothing is taken back.
void restore_turn(Game& g);
