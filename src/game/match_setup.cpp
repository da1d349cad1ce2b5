#include "game/match_setup.h"

#include "board/board.h"
#include "board/deck.h"
#include "board/ui/board_cell.h"
#include "board/ui/board_cursor.h"
#include "board/ui/flip_supervisor.h"
#include "board/ui/tile_in_hand.h"
#include "lexicon/lexicon.h"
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
#include "game/turn_flow.h"
#include "store/store.h"
#include "store/ui/resume_match.h"

namespace {

// The light, warm background of the game screen.
constexpr eng::Colour kGameBackground = eng::bgr(253, 244, 226);

}  // namespace

void build_game_screen(Game& g) {
  GameState& s = g.state;
  eng::Engine& e = g.engine;
  // The visible area, from the top of the design space.
  e.set_view(1080, s.display.visible_height);
  e.set_background(kGameBackground);
  // This screen's own back key (the menu's went with its screen).
  e.create<BackKey>(0, 0, g);
  // The supervisor that sounds and counts the tile's turns.
  e.create<FlipSupervisor>(0, 0, g);
  // The match values, both sides' records and the undo records.
  reset_match_values(s);
  g.refs.clear_undo_records();
  g.refs.smoke = eng::kNoSystem;  // the last screen's effects went with it
  // Fresh, empty word lists for both sides.
  replace_word_lists(g);
  // No tile of an earlier match stays in hand.
  remove_tile_in_hand(g);
  // A resumed match is played at its saved board size.
  if (s.screen.load_game == 1) s.position.board.cells_per_side = load_saved_board_size(s.store);
  // The cell elements, at the match's cell size.
  s.position.board.cell_size = 1080.0 / s.position.board.cells_per_side;
  create_cell_elements(g);
  create_board_cursor(g);
  // Fresh grids at that size.
  reset_board(s.position.board, s.position.board.cells_per_side);
  s.scratch.resize(s.position.board.cells_per_side);
  // Both decks shuffled anew, each on its own.
  build_decks(s.position.deck, s.rng);
  // The tile table, with tile 40's faces drawn for this match.
  fill_letter_array(s.position.deck, s.rng);
  // The score panel and the counting sound (silent: nothing to count yet).
  create_score_panel(g);
  create_counting_trigger(g);
  // The logo and the buttons of the top bar; "Menu" asks before leaving.
  create_top_bar(g);
  top_bar_button(g, "Menu")->action = show_leave_dialog;
  top_bar_button(g, "Rules")->action = show_rules_panel;
  // The clouds and the greeting.
  create_clouds_and_greeting(g);
  // Whether the first-play hints have been seen; if not, the first one.
  s.match.hints_seen = read_tips_flag(s.store);
  if (s.match.hints_seen == 0) create_first_play_hint(g);
  // The turn snapshots for undo.
  reset_snapshots(s.snapshots);
  // A resumed match goes on from its saved position instead of a fresh start.
  if (s.screen.load_game == 1) {
    resume_saved_match(g);
    return;
  }
  // The computer's word lists and threat tables for this level.
  select_tables(s.lexicon, s.match.difficulty, s.tables);
  // A match has been played in this run.
  s.screen.match_played = 1;
  // The first tile: the player's, or the computer's opening move, whose
  // landing deals the player's first tile.
  if (s.settings.go_first == 1) {
    deal_or_end(g);
  } else {
    s.match.computer_opens = 1;
    computer_turn(g);
  }
}
