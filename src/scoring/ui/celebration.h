#pragma once
// The word celebrations of both sides: for every word of a move, in the order
// two-, three-, four-, five-letter and within a length in the order found, a
// trail of sparks runs along the word and its score pops up at the end.
class Game;

// Starts the player's celebration chain from the player's record, then runs the
// per-move medal checks. Called at the end of every board check of the player's tile.
void celebrate_player_move(Game& g);

// Starts the computer's celebration chain from the computer's record; blocks
// tap-to-place (computer_thinking) until the chain's end. Called when the
// computer's tile has landed (not after its opening move).
void celebrate_computer_move(Game& g);

// A placement has emptied both sides' records: chains still running end
// quietly instead of walking the next move's words.
void end_running_chains(Game& g);
