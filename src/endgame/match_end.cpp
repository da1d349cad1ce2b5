#include "endgame/match_end.h"

#include "board/turn.h"
#include "endgame/achievements.h"
#include "endgame/end_messages.h"
#include "startup/game_state.h"
#include "store/store.h"

EndResult End_Game_rules(GameState& s) {
  EndResult result;
  // A match ends once; the second caller of the same turn stops here.
  if (s.match.already_ended == 1) return result;
  result.ran = true;

  // Victory, defeat or tie, and the message for the margin.
  result.victory = s.position.score > s.position.comp_score;
  s.endgame.end_text = choose_end_text(s);
  if (result.victory) record_victory(s.store, s.records, s.settings.tl_set, s.position.score);  // defeats and ties are never entered

  // The next turn's tile and snapshot, as a deal makes them, but no tile is shown.
  deal_next_letters(s.position.deck);
  take_turn_snapshot(s.position, s.snapshots);

  // 
  s.match.already_ended = 1;

  // 
  result.hold = award_hold_medals(s);
  return result;
}
