#pragma once
class Game;
// Builds the game screen: a fresh match from the settings (or the saved match).
void build_game_screen(Game& g);
