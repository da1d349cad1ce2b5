#include "endgame/ui/end_game.h"

#include "startup/ui/game.h"

void End_Game(Game&) {}
