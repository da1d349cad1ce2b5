#include "endgame/ui/end_game.h"

#include "endgame/match_end.h"
#include "endgame/ui/end_message.h"
#include "endgame/ui/medal_flight.h"
#include "endgame/ui/review_screen.h"
#include "endgame/ui/trail_effects.h"
#include "endgame/ui/victory.h"
#include "screen/game.h"
#include "startup/match_end_of.h"

void End_Game(Game& g) {
  // Every call: the sparks of the latest trail of each length vanish; the trails go on.
  stop_trail_effects(g);
  // The rules; nothing more when the match had already ended.
  const EndResult result = end_match(match_end_of(g.state));
  if (!result.ran) return;

  const Display& d = g.state.display;
  if (result.victory) {
    start_victory_spiral(g);
    remove_score_popups(g);
  }
  const EndBannerLayout banner = end_banner_layout(g, result.victory);
  g.engine.create<EndMessage>(d.w / 2, banner.message_y, g, result.victory);
  g.engine.create<PlayAgainButton>(banner.play_again_x, banner.button_y, g);
  g.engine.create<ReviewButton>(banner.review_x, banner.button_y, g);
  start_medal_timers(g, result.hold);
}
