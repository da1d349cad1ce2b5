#pragma once
class Game;
// Starts the player's word celebration chain, then the per-move medal checks.
void Celebration_Routine(Game& g);
