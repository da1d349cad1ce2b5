#include "board/ui/flying_tile.h"

#include <cmath>

#include "board/board.h"
#include "board/ui/element_ids.h"
#include "board/ui/landed_tile.h"
#include "board/ui/tile_body.h"
#include "board/ui/tile_in_hand.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "startup/board_geometry.h"

void start_flight(Game& g, int c, int r) {
  remove_tile_in_hand(g);
  const Display& d = g.state.display;
  // From the tile's resting place, a little above its middle.
  const double sx = tile_home_x(g), sy = tile_home_y(g) - 60 * d.text_scale / 0.7;
  FlyingTile& tile = g.engine.create<FlyingTile>(sx, sy, g, c, r);
  const FlyingLetter& letter = g.engine.create<FlyingLetter>(sx, sy, g, c, r);
  tile.set_letter(letter.id());
  g.state.screen.flying = 1;
}

// ---- both pieces ----

FlyingPiece::FlyingPiece(Game& g, int c, int r) : g_(g), c_(c), r_(r) {}

void FlyingPiece::on_create() {
  const GameState& s = g_.state;
  tx_ = cell_center_x(s.position.board, s.display, c_);
  ty_ = cell_center_y(s.position.board, s.display, r_);
  const double start_scale = 0.6 * s.display.text_scale;
  xscale = yscale = start_scale;
  // Laid out to reach the cell's size on arrival: the whole change spread over
  // the frames the distance takes at flight speed.
  const double frames = std::hypot(tx_ - x, ty_ - y) / kFlightSpeed;
  const double end_scale = s.position.board.cell_size / 600;
  shrink_ = frames > 0 ? (start_scale - end_scale) / frames : 0;
}

bool FlyingPiece::fly() {
  const double dx = tx_ - x, dy = ty_ - y;
  const double dist = std::hypot(dx, dy);
  if (dist <= kFlightSpeed) {
    x = tx_;
    y = ty_;
    xscale = yscale = g_.state.position.board.cell_size / 600;
    return true;
  }
  x += dx / dist * kFlightSpeed;
  y += dy / dist * kFlightSpeed;
  xscale -= shrink_;
  yscale -= shrink_;
  return false;
}

// ---- the letter ----

FlyingLetter::FlyingLetter(Game& g, int c, int r) : FlyingPiece(g, c, r) { kind = "flying letter"; }

void FlyingLetter::on_create() {
  FlyingPiece::on_create();
  GameState& s = g_.state;
  picture = engine().picture("player_letters");
  depth = depth::kFlyingLetter;
  // The face showing now goes, even halfway through a turn.
  s.screen.flipping = 0;
  ScreenRefs& r = g_.refs;
  r.flying_letter = s.position.deck.face_up;
  r.flying_picture = s.position.deck.face_up_picture;
  r.flying_front = s.position.deck.front_face;
  r.flying_back = s.position.deck.back_face;
  frame = r.flying_picture;
}

void FlyingLetter::step() {
  // The tile ends the flight for both; the letter only keeps pace with it.
  fly();
}

// ---- the tile ----

FlyingTile::FlyingTile(Game& g, int c, int r) : FlyingPiece(g, c, r) { kind = "flying tile"; }

void FlyingTile::on_create() {
  FlyingPiece::on_create();
  picture = engine().picture("tile_body");
  depth = depth::kFlyingTile;
  frame = 0;
}

void FlyingTile::step() {
  if (!fly()) return;
  destroy_by_id(engine(), letter_id_);
  destroy();
  remove_tile_in_hand(g_);
  land_player_tile(g_, c_, r_);
}
