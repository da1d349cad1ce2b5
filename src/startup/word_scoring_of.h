#pragma once
// The word-scoring rules of the match in progress, from the game state.
#include "scoring/word_scoring.h"
#include "startup/board_geometry.h"
#include "startup/game_state.h"

inline WordScoring word_scoring_of(const GameState& s) {
  return WordScoring{s.lexicon, s.settings.score_2_letter_words == 1, cell_centres(s.position.board, s.display)};
}
