#pragma once
class Game;
// After each board check of the player's tile: the play medals, then the
// direction medals, each award starting its medal's flight timer.
void award_move_medals(Game& g);
