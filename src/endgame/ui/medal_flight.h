#pragma once
// The medal flights: nine medal timers (hold, play and direction medals in
// bronze, silver and gold), each of which, when it runs out, throws in the
// medal picture and the caption of its kind from the left edge of the screen.
#include "endgame/awards.h"

class Game;

// Starts (or restarts, if it is still counting) the timer of one medal:
// 50 frames for a direction medal, 150 for a play medal, 250 for a hold medal.
void start_medal_timer(Game& g, MedalKind kind, MedalTier tier);
// The timers of every medal awarded together.
void start_medal_timers(Game& g, const MedalAwards& awards);
