#pragma once
class Game;
class TileBody;
// Creates the tile body and tile letter at the home position and records them
// as this turn's tile in hand for undo.
void create_tile_in_hand(Game& g);
// The tile body of the tile in hand, or null when no tile is in hand (before
// the first deal, in flight, between a landing and the next deal, after the end).
TileBody* tile_in_hand(Game& g);
// Removes the tile body and letter in hand, if any.
void remove_tile_in_hand(Game& g);
