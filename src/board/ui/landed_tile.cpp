#include "board/ui/landed_tile.h"

#include <cctype>

#include "board/board.h"
#include "board/turn.h"
#include "opponent/pick.h"
#include "scoring/boardcheck.h"
#include "scoring/ui/score_panel.h"
#include "scoring/ui/word_list.h"
#include "screen/depths.h"
#include "screen/game.h"

void land_player_tile(Game& g, int c, int r) {
  g.state.match.cellx = c;
  g.state.match.celly = r;
  const Board& b = g.state.board;
  const double cx = cell_center_x(b, g.state.display, c), cy = cell_center_y(b, g.state.display, r);
  LandedTile& tile = g.engine.create<LandedTile>(cx, cy, g);
  LandedLetter& letter = g.engine.create<LandedLetter>(cx, cy, g);
  const int turn = g.state.deck.deckcount;
  if (turn >= 0 && turn < ScreenRefs::kTurns) {
    g.refs.gs_p_tile_inst[static_cast<std::size_t>(turn)] = tile.id();
    g.refs.gs_p_letter_inst[static_cast<std::size_t>(turn)] = letter.id();
  }
}

LandedTile::LandedTile(Game& g) : g_(g) { kind = "landed tile"; }

void LandedTile::on_create() {
  GameState& s = g_.state;
  picture = engine().picture("tile_body");
  frame = 0;
  depth = depth::kLandedTile;
  xscale = yscale = s.board.squaresize / 600;

  // 1. One tile fewer to place.
  s.match.tl -= 1;
  // 2. Both sides' records of their last move are emptied, with the computer's working values.
  s.player.reset();
  s.computer.reset();
  AiState& ai = s.ai;
  ai.letter1max = 0;
  ai.letter2max = 0;
  ai.comp_check_score = 0;
  ai.total_threat_score = 0;
  ai.empty_value = 0;
  for (int i = 0; i < 4; ++i) ai.threat_direction[static_cast<std::size_t>(i)] = 0;
  ai.threat_direction_counter = 0;
  // 3. Fresh word lists for both sides.
  replace_word_lists(g_);
  // 4. The next celebrations start from white sparks.
  g_.refs.pcolor = eng::kWhite;
  g_.refs.ccolor = eng::kWhite;
  // 5. The computer rates the board afresh.
  clear_rating_grids(s.board);
}

LandedLetter::LandedLetter(Game& g) : g_(g) { kind = "landed letter"; }

void LandedLetter::on_create() {
  GameState& s = g_.state;
  picture = engine().picture("player_letters");
  depth = depth::kLandedLetter;
  xscale = yscale = s.board.squaresize / 600;

  // 1. The computer's move follows in three frames; no tile can be placed meanwhile.
  s.match.computer_thinking = 1;
  set_timer(kFollowUpTimer, kFollowUpFrames);
  // 2. The tile is put down.
  engine().play_sound("Tileput", s.settings.vol);
  // 3. The letter that showed when the tile left the hand.
  char letter = s.deck.currentletter;
  int shown = s.deck.showframe;
  if (s.match.flying == 1) {
    letter = g_.refs.flyinglet;
    shown = g_.refs.flying_showframe;
  }
  s.match.flying = 0;
  frame = shown;
  // 4. Into the board, in upper case, as the player's.
  place_player_tile(s.board, s.match.cellx, s.match.celly,
                    static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
}

void LandedLetter::on_timer(int n) {
  if (n != kFollowUpTimer) return;
  GameState& s = g_.state;
  // 1. The player's words, which start their celebration.
  Boardcheck(s, s.match.cellx, s.match.celly);
  // 2. The score panel's counting sound, if the score has gone up.
  create_counting_trigger(g_);
  // 3. The computer's reply (or the end of the match).
  Pick_Comp_Letters(s);
  // 4. The player's next tile (or the end of the match).
  scr_newdrop(s);
}
