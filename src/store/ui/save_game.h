#pragma once
// The Save button of the game screen. The match is written to the store first
// and "Save Successful" shows only when the file really holds it; a save that
// fails changes neither the match nor the file. A press while the computer's
// move is under way waits for the player's next tile, so that the slot always
// holds a position the player can play on with the tile really in hand. A
// finished match is not saved: resuming it would only repeat its end.
class Game;

// The Save button's action.
void press_save(Game& g);

// The player's next tile has been dealt (also by an undo): a save that was
// waiting for it is made now.
void save_if_waiting(Game& g);
// The match has ended: a save that was waiting is refused.
void refuse_waiting_save(Game& g);
