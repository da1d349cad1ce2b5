#pragma once
// A position of the match: what is on the board, the decks and the turn, both
// scores and the tiles the player has left. It is a plain value: the rules
// read and change it, and it can be copied to try or keep a position.
#include <array>

#include "board/board.h"
#include "board/deck.h"

// The tile counts a match can be played with: the player's tiles left at its start.
inline constexpr std::array<int, 4> kMatchTileCounts{20, 25, 30, 35};

struct Position {
  Board board;
  Deck deck;
  int tiles_left = 20;    // tiles the player has left
  double score = 0;       // the player's score
  double comp_score = 0;  // the computer's score
};
