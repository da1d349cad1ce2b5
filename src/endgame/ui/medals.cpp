#include "endgame/ui/medals.h"

#include "startup/ui/game.h"

void award_move_medals(Game&) {}
