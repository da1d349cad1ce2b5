#include "game/match_setup.h"

#include "board/board.h"
#include "board/deck.h"
#include "board/turn.h"
#include "board/ui/board_cell.h"
#include "board/ui/board_cursor.h"
#include "board/ui/flip_supervisor.h"
#include "board/ui/tile_in_hand.h"
#include "lexicon/lexicon.h"
#include "opponent/pick.h"
#include "scoring/ui/score_panel.h"
#include "screens/back_key.h"
#include "screens/first_play_hints.h"
#include "screens/leave_dialog.h"
#include "screens/rules_panel.h"
#include "scoring/ui/word_list.h"
#include "startup/match_reset.h"
#include "screen/decorations.h"
#include "screen/game.h"
#include "game/top_bar.h"
#include "store/store.h"
#include "store/ui/resume_match.h"

namespace {

// The light, warm background of the game screen.
constexpr eng::Colour kGameBackground = eng::bgr(253, 244, 226);

}  // namespace

void build_game_screen(Game& g) {
  GameState& s = g.state;
  eng::Engine& e = g.engine;
  // 1. The visible area, from the top of the design space.
  e.set_view(1080, s.display.hypoheight);
  e.set_background(kGameBackground);
  // 2. This screen's own back key (the menu's went with its screen).
  e.create<BackKey>(0, 0, g);
  // 3. The supervisor that sounds and counts the tile's turns.
  e.create<FlipSupervisor>(0, 0, g);
  // 4. The match values, both sides' records and the undo records.
  reset_match_values(s);
  g.refs.clear_undo_records();
  g.refs.smoke = eng::kNoSystem;  // the last screen's effects went with it
  // 5. Fresh, empty word lists for both sides.
  replace_word_lists(g);
  // 6. No tile of an earlier match stays in hand.
  remove_tile_in_hand(g);
  // 7. A resumed match is played at its saved board size.
  if (s.match.load_game == 1) s.board.ns = load_saved_board_size(s);
  // 8. The cell elements, at the match's cell size.
  s.board.squaresize = 1080.0 / s.board.ns;
  create_cell_elements(g);
  create_board_cursor(g);
  // 9. Fresh grids at that size.
  reset_board(s.board, s.board.ns);
  // 10. Both decks shuffled anew, each on its own.
  build_decks(s.deck, s.rng);
  // 11. The tile table, with tile 40's faces drawn for this match.
  fill_letter_array(s.deck, s.rng);
  // 12. The score panel and the counting sound (silent: nothing to count yet).
  create_score_panel(g);
  create_counting_trigger(g);
  // 13. The logo and the buttons of the top bar; "Menu" asks before leaving.
  create_top_bar(g);
  top_bar_button(g, "Menu")->action = show_leave_dialog;
  top_bar_button(g, "Rules")->action = show_rules_panel;
  // 14. The clouds and the greeting.
  create_clouds_and_greeting(g);
  // 15. Whether the first-play hints have been seen; if not, the first one.
  read_tips_flag(s);
  if (s.match.need_tips == 0) create_first_play_hint(g);
  // 16. The turn snapshots for undo.
  reset_snapshots(s.snapshots);
  // 17. A resumed match goes on from its saved position instead of a fresh start.
  if (s.match.load_game == 1) {
    resume_saved_match(g);
    return;
  }
  // 18. The computer's word lists and threat tables for this level.
  select_tables(s.lexicon, s.match.difficulty, s.tables);
  // 19. A match has been played in this run.
  s.match.playedgame = 1;
  // 20. The first tile: the player's, or the computer's opening move, whose
  // landing deals the player's first tile.
  if (s.settings.go_first == 1) {
    scr_newdrop(s);
  } else {
    s.match.go_first_play = 1;
    Pick_Comp_Letters(s);
  }
}
