#include "endgame/match_end.h"

#include "board/turn.h"
#include "endgame/end_messages.h"
#include "store/store.h"

EndResult end_match(const MatchEnd& m) {
  EndResult result;
  // A match ends once; the second caller of the same turn stops here.
  if (m.already_ended == 1) return result;
  result.ran = true;

  // Victory, defeat or tie, and the message for the margin.
  Position& p = m.position;
  result.victory = p.score > p.comp_score;
  m.book.captions.end_text = choose_end_text(p.score, p.comp_score, m.tablet, m.rng);
  // Defeats and ties are never entered.
  if (result.victory) record_victory(m.book.store, m.book.records, m.tiles, p.score);

  // The next turn's tile and snapshot, as a deal makes them, but no tile is shown.
  deal_next_letters(p.deck);
  take_turn_snapshot(p, m.snapshots);

  m.already_ended = 1;

  result.hold = award_hold_medals(m.book, p.comp_score);
  return result;
}
