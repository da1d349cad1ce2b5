/*
 * Creates, finds and removes the two elements, body and letter, that make up the tile in hand;
 * creation links them by id and files both ids under the current turn for undo.
 */
#include "board/ui/tile_in_hand.h"

#include "board/ui/tile_body.h"
#include "screen/game.h"

void create_tile_in_hand(Game& g) {
  // The new tile is at rest, even if the last one was taken away mid-turn.
  g.state.screen.flipping = 0;
  g.state.screen.letter_width = 1;
  const double hx = tile_home_x(g), hy = tile_home_y(g);
  TileBody& body = g.engine.create<TileBody>(hx, hy, g);
  TileLetter& letter = g.engine.create<TileLetter>(hx, hy, g);
  body.set_letter(letter.id());
  const int turn = g.state.position.deck.turn_number;
  // A turn outside the table still gets its tile, but its ids are not recorded.
  if (turn >= 0 && turn < ScreenRefs::kTurns) {
    g.refs.undo_hand_tile[static_cast<std::size_t>(turn)] = body.id();
    g.refs.undo_hand_letter[static_cast<std::size_t>(turn)] = letter.id();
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
