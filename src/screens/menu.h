#pragma once
class Game;
// Builds the menu screen with the match settings.
void build_menu_screen(Game& g);
