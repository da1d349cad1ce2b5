#pragma once
// Steps of a turn that several callers share: the deal, the end of a match and undo.
#include "board/deck.h"
#include "board/position.h"

// Adds 1 to turn_number and takes that position of the player's deck as the tile
// in hand: current_tile, front_face and back_face in upper case,
// face_up = front_face and face_up_picture its picture number.
void deal_next_letters(Deck& d);
// The tile of turn `turn` as the tile in hand again, showing its front face
// (turn_number is left as it is).
void deal_letters_of_turn(Deck& d, int turn);
// Records the turn snapshot numbered turn_number: board, owners, both scores and tiles left.
void take_turn_snapshot(const Position& p, Snapshots& snap);
// The player's next tile, or false when the match is over instead (no empty
// cell or no tile left): the deal, then the snapshot of the position the player finds.
bool deal_next_tile(Position& p, Snapshots& snap);
