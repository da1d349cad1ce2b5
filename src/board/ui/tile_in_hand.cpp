#include "board/ui/tile_in_hand.h"

#include "board/ui/tile_body.h"
#include "screen/game.h"

void create_tile_in_hand(Game& g) {
  // The new tile is at rest, even if the last one was taken away mid-turn.
  g.state.match.flipping = 0;
  g.state.match.letterangle = 1;
  const double hx = tile_home_x(g), hy = tile_home_y(g);
  TileBody& body = g.engine.create<TileBody>(hx, hy, g);
  TileLetter& letter = g.engine.create<TileLetter>(hx, hy, g);
  body.set_letter(letter.id());
  const int turn = g.state.deck.deckcount;
  if (turn >= 0 && turn < ScreenRefs::kTurns) {
    g.refs.gs_bigflip[static_cast<std::size_t>(turn)] = body.id();
    g.refs.gs_blackletter[static_cast<std::size_t>(turn)] = letter.id();
  }
}

TileBody* tile_in_hand(Game& g) {
  for (TileBody* b : g.engine.all<TileBody>())
    if (b->alive()) return b;
  return nullptr;
}

void remove_tile_in_hand(Game& g) {
  for (TileBody* b : g.engine.all<TileBody>()) b->destroy();
  for (TileLetter* l : g.engine.all<TileLetter>()) l->destroy();
}
