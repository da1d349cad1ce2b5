#include "screens/menu.h"

#include "startup/ui/game.h"

void build_menu_screen(Game&) {}
