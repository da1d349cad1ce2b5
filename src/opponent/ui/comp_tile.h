#pragma once
class Game;
// Creates the computer's arriving letter, then its arriving tile, at the centre of cell (c, r).
void create_comp_tile(Game& g, int c, int r);
