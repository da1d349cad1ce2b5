#pragma once
class Game;
// Builds the menu screen with the match settings.
void build_menu_screen(Game& g);
// What "New Game" does: whatever panel or notice is left goes, and the game
// screen sets up a fresh match from the settings.
void start_new_game(Game& g);
