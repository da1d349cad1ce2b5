/*
 * Rebuilds the position at the start of each turn from the undo snapshots, and pairs it with the
 * two faces of that turn's tile.
 */
#include "endgame/turn_starts.h"

#include <cctype>

namespace {
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
}  // namespace

std::vector<TurnStart> turn_starts(const Position& final_position, const Snapshots& snap, SavedFirstTile resumed_tile) {
  const Deck& d = final_position.deck;
  std::vector<TurnStart> starts;
  for (int t = 1; t <= d.turn_number; ++t) {
    const auto i = static_cast<std::size_t>(t);
    // Stops rather than skips: the review pairs neighbouring starts, so a gap would merge two
    // turns.
    if (i >= snap.letters.size() || i >= snap.owners.size()) break;
    // The match's position as its turn snapshot kept it.
    TurnStart start{final_position, 0, 0};
    // What is not overwritten below, such as the deck's tables, stays as in the final position.
    Position& p = start.position;
    p.board.letters = snap.letters[i];
    p.board.owners = snap.owners[i];
    p.score = snap.scores[i];
    p.comp_score = snap.comp_scores[i];
    p.tiles_left = snap.tiles_left[i];
    p.deck.turn_number = t;
    // Only turn 1 can show the resumed tile; later turns read the deck.
    if (t == 1 && resumed_tile.front != 0) {
      start.front = upper(resumed_tile.front);
      start.back = upper(resumed_tile.back);
    } else {
      const int entry = d.player_deck[deck_position(t)];
      start.front = upper(d.tile_faces[static_cast<std::size_t>(entry)]);
      start.back = upper(d.tile_faces[static_cast<std::size_t>(entry) + 1]);
    }
    starts.push_back(std::move(start));
  }
  return starts;
}
