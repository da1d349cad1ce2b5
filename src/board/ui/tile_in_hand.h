#pragma once
class Game;
// Creates the tile body and tile letter at the home position and records them
// as this turn's tile in hand for undo.
void create_tile_in_hand(Game& g);
