#include "board/ui/landed_tile.h"

#include <cctype>

#include "board/board.h"
#include "scoring/ui/word_list.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "screen/turn_driver.h"
#include "startup/board_geometry.h"

void land_player_tile(Game& g, int c, int r) {
  g.state.screen.target_column = c;
  g.state.screen.target_row = r;
  const Board& b = g.state.position.board;
  const double cx = cell_center_x(b, g.state.display, c), cy = cell_center_y(b, g.state.display, r);
  LandedTile& tile = g.engine.create<LandedTile>(cx, cy, g);
  LandedLetter& letter = g.engine.create<LandedLetter>(cx, cy, g, c, r);
  const int turn = g.state.position.deck.turn_number;
  if (turn >= 0 && turn < ScreenRefs::kTurns) {
    g.refs.undo_player_tile[static_cast<std::size_t>(turn)] = tile.id();
    g.refs.undo_player_letter[static_cast<std::size_t>(turn)] = letter.id();
  }
}

LandedTile::LandedTile(Game& g) : g_(g) { kind = "landed tile"; }

void LandedTile::on_create() {
  GameState& s = g_.state;
  picture = engine().picture("tile_body");
  frame = 0;
  depth = depth::kLandedTile;
  xscale = yscale = s.position.board.cell_size / 600;

  // One tile fewer to place.
  s.position.tiles_left -= 1;
  // Both sides' records of their last move are emptied, with the computer's working values.
  s.player.reset();
  s.computer.reset();
  s.ai.clear_for_next_move();
  // Fresh word lists for both sides.
  replace_word_lists(g_);
  // The next celebrations start from white sparks.
  g_.refs.player_spark_colour = eng::kWhite;
  g_.refs.comp_spark_colour = eng::kWhite;
  // The computer rates the board afresh.
  s.scratch.clear_grids();
}

LandedLetter::LandedLetter(Game& g, int c, int r) : g_(g), c_(c), r_(r) { kind = "landed letter"; }

void LandedLetter::on_create() {
  GameState& s = g_.state;
  picture = engine().picture("player_letters");
  depth = depth::kLandedLetter;
  xscale = yscale = s.position.board.cell_size / 600;

  // The computer's move follows in three frames; no tile can be placed meanwhile.
  s.screen.computer_thinking = 1;
  set_timer(kFollowUpTimer, kFollowUpFrames);
  // The tile is put down.
  engine().play_sound("Tileput", s.settings.volume);
  // The letter that showed when the tile left the hand.
  char letter = s.position.deck.face_up;
  int shown = s.position.deck.face_up_picture;
  if (s.screen.flying == 1) {
    letter = g_.refs.flying_letter;
    shown = g_.refs.flying_picture;
  }
  s.screen.flying = 0;
  frame = shown;
  // Into the board, in upper case, as the player's.
  place_player_tile(s.position.board, c_, r_,
                    static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
}

void LandedLetter::on_timer(int n) {
  if (n != kFollowUpTimer) return;
  // The words, the computer's reply and the next deal.
  g_.turns->after_player_tile(g_, c_, r_);
}
