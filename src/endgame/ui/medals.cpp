/*
 * Builds one medal book from the state, passes it to both achievement checks and starts timers for
 * what each awards.
 */
#include "endgame/ui/medals.h"

#include "endgame/achievements.h"
#include "endgame/ui/medal_flight.h"
#include "screen/game.h"
#include "startup/match_end_of.h"

void award_move_medals(Game& g) {
  const MedalBook book = medal_book_of(g.state);
  start_medal_timers(g, achieve_playscore(book, g.state.player.playscore));
  start_medal_timers(g, achieve_direction(book, g.state.check.scoring_lines));
}
