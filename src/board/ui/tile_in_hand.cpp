#include "board/ui/tile_in_hand.h"

#include "startup/ui/game.h"

void create_tile_in_hand(Game&) {}
