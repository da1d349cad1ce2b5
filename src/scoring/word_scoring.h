#pragma once
// What scoring a placed tile needs besides the position: the word lists,
// whether two-letter words score, and where the cells lie on the screen (the
// words are recorded with the centres of their letters).
#include "board/board.h"

struct Lexicon;

struct WordScoring {
  const Lexicon& lexicon;
  bool two_letter_words = false;
  CellCentres centres;
};
