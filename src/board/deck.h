#pragma once
// The tile table, the two decks and the tile in hand.
#include <array>
#include <cstddef>
#include <vector>

#include "base/grid.h"
#include "base/rng.h"

struct Deck {
  std::array<char, 100> tile_faces{};  // entries 2k, 2k+1: front and back of tile k
  std::array<int, 50> player_deck{};         // the player's deck: shuffled even entries 0..98
  std::array<int, 50> computer_deck{};    // the computer's deck
  int turn_number = 0;                     // turn counter; the player's k-th tile is player_deck[k]

  // The tile in hand.
  int current_tile = 0;
  char front_face = 'A', back_face = 'B';
  char face_up = 'A';       // the face shown: front_face or back_face
  int face_up_picture = 0;  // its letter's picture: A = 0 ... Z = 25
};

// The deck position of turn `turn_number`. A legal match reads at most position
// 36; the positions wrap past the 50th so that a resumed match with a corrupt
// tile count deals real tiles instead of reading past the deck.
inline std::size_t deck_position(int turn_number) { return static_cast<std::size_t>(((turn_number % 50) + 50) % 50); }

// Fills tile_faces, drawing tile 40's two faces at random.
void fill_letter_array(Deck& d, Rng& rng);
// turn_number 0 and both decks built and shuffled independently.
void build_decks(Deck& d, Rng& rng);
// A = 0 ... Z = 25 (either case).
int letter_frame(char letter);

// Turn snapshots for undo, numbered by turn_number (226 each). The tiles left
// are kept too, so that an undo made while a tile of the turn is already on
// its way back gives the count the turn started with.
// Entry t of each list is that value as turn t began.
struct Snapshots {
  std::vector<Grid<char>> letters;         // the board's letters
  std::vector<Grid<int>> owners;           // the board's owner codes
  std::vector<double> scores, comp_scores;  // the player's and the computer's score
  std::vector<int> tiles_left;
};
inline constexpr int kSnapshotCount = 226;
void reset_snapshots(Snapshots& s);
