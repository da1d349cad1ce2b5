/*
 * Prepares a match's tiles and snapshot storage. The face table holds two letters per tile, and a
 * deck is a shuffled list of indexes into it, so one number names both faces.
 */
#include "board/deck.h"

#include <cctype>
#include <string_view>

namespace {
// Front and back of tiles 0 to 49; tile 40's faces ('?') are drawn per match.
constexpr std::string_view kTileFaces =
    "ef" "hi" "os" "od" "es" "ab" "ar" "il" "ir" "uc"
    "aw" "in" "is" "ey" "as" "lt" "en" "at" "or" "ed"
    "un" "ol" "er" "al" "ep" "it" "on" "ap" "ag" "eg"
    "ot" "hk" "ld" "vf" "wt" "ea" "dl" "nc" "rs" "bm"
    "??" "hs" "tr" "gt" "mn" "io" "ae" "on" "ue" "ei";
static_assert(kTileFaces.size() == 100);
constexpr int kWildTile = 40;
}  // namespace

void fill_letter_array(Deck& d, Rng& rng) {
  for (std::size_t i = 0; i < kTileFaces.size(); ++i) d.tile_faces[i] = kTileFaces[i];
  // Must follow the copy, which puts '?' in entries 80 and 81; the front becomes q or x, the back
  // z or j.
  d.tile_faces[2 * kWildTile] = rng.irandom_range(0, 1) == 0 ? 'q' : 'x';
  d.tile_faces[2 * kWildTile + 1] = rng.irandom_range(0, 1) == 0 ? 'z' : 'j';
}

void build_decks(Deck& d, Rng& rng) {
  d.turn_number = 0;
  for (int k = 0; k < 50; ++k) {
    // Each entry is the index of a front face, with the back one further: tile 7 is entry 14, 'i',
    // and 15, 'l'.
    d.player_deck[static_cast<std::size_t>(k)] = 2 * k;
    d.computer_deck[static_cast<std::size_t>(k)] = 2 * k;
  }
  rng.shuffle(d.player_deck.begin(), d.player_deck.end());
  rng.shuffle(d.computer_deck.begin(), d.computer_deck.end());
}

int letter_frame(char letter) {
  const int upper = std::toupper(static_cast<unsigned char>(letter));
  return (upper >= 'A' && upper <= 'Z') ? upper - 'A' : 0;  // a non-letter shows as A rather than no picture
}

// Grids start empty, with no cells, until a turn's snapshot is copied in.
void reset_snapshots(Snapshots& s) {
  s.letters.assign(kSnapshotCount, Grid<char>{});
  s.owners.assign(kSnapshotCount, Grid<int>{});
  s.scores.assign(kSnapshotCount, 0.0);
  s.comp_scores.assign(kSnapshotCount, 0.0);
  s.tiles_left.assign(kSnapshotCount, 0);
}
