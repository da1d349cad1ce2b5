#include "scoring/ui/celebration.h"

#include "startup/ui/game.h"

void Celebration_Routine(Game&) {}
