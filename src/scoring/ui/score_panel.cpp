#include "scoring/ui/score_panel.h"

#include "startup/ui/game.h"

void create_score_panel(Game&) {}
void create_counting_trigger(Game&) {}
