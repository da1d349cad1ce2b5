#include "opponent/ui/comp_tile.h"

#include "startup/ui/game.h"

void create_comp_tile(Game&, int, int) {}
