#pragma once
// The rules of End_Game: what changes in the state when a match ends. The
// game screen's End_Game first stops the word-celebration trails (on every
// call), then calls this and shows what it reports: the victory spiral, the
// end message, Play Again and the medal flights.
#include "endgame/awards.h"

struct GameState;

// Does nothing and reports ran = false when the match has already ended.
// Otherwise: the result and end_text; on a victory the score joins the
// high-score list of settings.tl_set; the next turn's tile is taken and its
// snapshot recorded (so that undo takes back exactly the last turn) without
// showing a tile; already_ended = 1; and the hold medals.
EndResult End_Game_rules(GameState& s);
