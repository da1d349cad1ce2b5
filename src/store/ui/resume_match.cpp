#include "store/ui/resume_match.h"

#include "board/board.h"
#include "board/deck.h"
#include "board/turn.h"
#include "board/ui/tile_in_hand.h"
#include "lexicon/lexicon.h"
#include "screen/decorations.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "startup/saved_match.h"
#include "store/store.h"
#include "store/ui/save_game.h"
#include "screen/notice.h"
#include "startup/board_geometry.h"

void press_load_game(Game& g) {
  if (!saved_match_present(g.state.store)) {
    NoticeLook look;
    look.kind = "no saved game notice";
    look.text = kNoSavedGameText;
    look.closes_on_press = true;
    look.width = 640;
    look.height = 560;
    show_notice(g, look);
    return;
  }
  // The menu's panels and notices go with the menu screen.
  g.state.screen.load_game = 1;
  g.engine.goto_screen(kGameScreen);
}

void resume_saved_match(Game& g) {
  GameState& s = g.state;
  MatchRules& m = s.match;
  ScreenState& screen = s.screen;
  Board& b = s.position.board;
  // No greeting: this is not a fresh match.
  for (Greeting* greeting : g.engine.all<Greeting>()) greeting->destroy();
  // The scores, tiles left, level, strategy, every cell and the tile in hand.
  load_saved_match(s);
  // The owned cells show their tiles; other codes show nothing.
  for (int c = 0; c < b.cells_per_side; ++c) {
    for (int r = 0; r < b.cells_per_side; ++r) {
      const int owner = b.owners.at(c, r);
      if (owner != kOwnerPlayer && owner != kOwnerComputer) continue;
      g.engine.create<ResumedTile>(cell_center_x(b, s.display, c), cell_center_y(b, s.display, r), g,
                                   owner == kOwnerComputer, b.letters.at(c, r));
    }
  }
  // The tile in hand as saved, remembered for an undo back to turn 1.
  m.reloaded = 1;
  m.resumed_front = s.position.deck.front_face;
  m.resumed_back = s.position.deck.back_face;
  s.position.deck.face_up = s.position.deck.front_face;
  s.position.deck.face_up_picture = letter_frame(s.position.deck.face_up);
  // Turn 1: the tile in hand and the snapshot undo returns to.
  s.position.deck.turn_number = 1;
  create_tile_in_hand(g);
  save_if_waiting(g);
  take_turn_snapshot(s.position, s.snapshots);
  // The word maps of the saved level.
  select_tables(s.lexicon, m.difficulty, s.tables);
  // Done; the player has the turn.
  screen.load_game = 0;
}

ResumedTile::ResumedTile(Game& g, bool computer, char letter) : g_(g), computer_(computer), letter_(letter) {
  kind = computer ? "resumed computer tile" : "resumed tile";
  depth = depth::kLandedTile;
}

void ResumedTile::on_create() {
  picture = engine().picture(computer_ ? "comp_tile" : "tile_body");
  frame = letter_frame(letter_);  // the letter it shows; the tile itself is drawn at its first frame
  // The computer's pictures are drawn at half the size of the player's.
  xscale = yscale = g_.state.position.board.cell_size / (computer_ ? 300 : 600);
}

void ResumedTile::draw() {
  engine().draw_picture(picture, 0, x, y, xscale, yscale, angle, blend, alpha);
  engine().draw_picture(engine().picture(computer_ ? "comp_letters" : "player_letters"), letter_frame(letter_), x, y,
                        xscale, yscale);
}
