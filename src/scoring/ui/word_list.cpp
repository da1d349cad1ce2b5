#include "scoring/ui/word_list.h"

#include "startup/ui/game.h"

void replace_word_lists(Game&) {}
