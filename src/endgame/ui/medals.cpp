#include "endgame/ui/medals.h"

#include "endgame/achievements.h"
#include "endgame/ui/medal_flight.h"
#include "screen/game.h"

void award_move_medals(Game& g) {
  start_medal_timers(g, achieve_playscore(g.state));
  start_medal_timers(g, achieve_direction(g.state));
}
