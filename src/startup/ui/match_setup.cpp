/*
 * Defines a screen builder whose empty body leaves the game unchanged.
 */
#include "startup/ui/match_setup.h"

#include "startup/ui/game.h"

void build_game_screen(Game&) {}
