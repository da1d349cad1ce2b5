#include "game/undo_button.h"

#include "board/undo.h"
#include "board/ui/flying_tile.h"
#include "board/ui/tile_in_hand.h"
#include "screen/clear_effects.h"
#include "endgame/ui/end_message.h"
#include "endgame/ui/trail_effects.h"
#include "endgame/ui/victory.h"
#include "endgame/ui/victory_picture.h"
#include "opponent/ui/comp_tile.h"
#include "scoring/ui/celebration.h"
#include "scoring/ui/word_list.h"
#include "screen/game.h"
#include "game/turn_flow.h"

namespace {

void destroy_recorded(Game& g, long& id) {
  if (id == 0) return;
  if (eng::Element* e = g.engine.find(id)) e->destroy();
  id = 0;
}

template <class T>
void destroy_all(Game& g) {
  for (T* e : g.engine.all<T>()) e->destroy();
}

// Every recorded element of turn `from` and later: the tiles in hand, the
// player's placed tiles and the computer's replies to them (recorded one turn on).
void remove_turns_from(Game& g, int from) {
  ScreenRefs& r = g.refs;
  for (int t = from < 0 ? 0 : from; t < ScreenRefs::kTurns; ++t) {
    const auto i = static_cast<std::size_t>(t);
    destroy_recorded(g, r.undo_hand_tile[i]);
    destroy_recorded(g, r.undo_hand_letter[i]);
    destroy_recorded(g, r.undo_player_tile[i]);
    destroy_recorded(g, r.undo_player_letter[i]);
    if (t > from) {
      destroy_recorded(g, r.undo_comp_tile[i]);
      destroy_recorded(g, r.undo_comp_letter[i]);
    }
  }
}

}  // namespace

void press_undo(Game& g) {
  GameState& s = g.state;
  // Before the first deal (the computer's opening move) there is nothing to take back.
  if (s.position.deck.turn_number < 1) return;
  // The button sound.
  g.engine.play_sound("button", s.settings.volume);
  // The victory goes, its picture too (it would crown a match no longer
  // won), and the match can end (and be recorded) again.
  remove_victory(g);
  destroy_all<VictoryPicture>(g);
  s.match.already_ended = 0;
  // The restore in 4 frames, counted again from this press.
  if (UndoRestoreTimer* timer = g.engine.first<UndoRestoreTimer>())
    timer->restart();
  else
    g.engine.create<UndoRestoreTimer>(0, 0, [&g] { restore_turn(g); });
  // Everything passing on screen removes itself at its next step.
  raise_clear_effects(g);
  // The sparks of the word celebrations vanish at once.
  stop_trail_effects(g);
}


namespace {

// The position of the turn before, and what goes with it: the records of the
// moves taken back, the fallback count of a match back at its first tile, and
// nothing in motion or waiting for the computer any more.
bool restore_position(GameState& s) {
  MatchRules& m = s.match;
  ScreenState& screen = s.screen;
  const bool back_to_first_tile = s.position.deck.turn_number == 2;
  const SavedFirstTile first = m.resumed_tile();
  if (!restore_previous_turn(s.position, s.snapshots, first)) return false;
  if (back_to_first_tile) s.ai.fallback_count = 0;
  screen.shown_score = s.position.score;
  // The words of the moves taken back are no longer on the board: neither
  // side's word list shows them.
  s.player.reset();
  s.computer.reset();
  screen.computer_tile_removed = 0;
  screen.computer_thinking = 0;
  screen.flying = 0;
  screen.dragging = 0;
  screen.tile_cross_left = 0;
  return true;
}

}  // namespace

void restore_turn(Game& g) {
  GameState& s = g.state;
  if (s.position.deck.turn_number <= 1) return;  // the first turn: nothing earlier to go back to
  const int back_to = s.position.deck.turn_number - 1;
  if (!restore_position(s)) return;
  // What moved within the last 4 frames belongs to the turns taken back too: a
  // tile still flying or landing, a reply still arriving, a celebration or an
  // end of the match that began after the press.
  remove_tile_in_hand(g);
  destroy_all<FlyingPiece>(g);
  // A reply still arriving goes only when its turn is taken back; an earlier
  // reply, which the restored position keeps, lands as it was going to.
  for (ArrivingPiece* p : g.engine.all<ArrivingPiece>())
    if (p->reply_turn() > back_to) p->destroy();
  remove_trails(g);
  remove_score_popups(g);
  end_running_chains(g);
  destroy_all<EndMessage>(g);
  destroy_all<BannerButton>(g);  // Play Again and Review
  remove_victory(g);
  s.match.already_ended = 0;
  remove_turns_from(g, back_to);
  // Fresh word lists for both sides.
  replace_word_lists(g);
  // The same tile in hand again, recorded for this turn.
  show_tile_in_hand(g);
}
