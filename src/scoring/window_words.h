#pragma once
// Finding the words one side completes in a window of cells: the part that the
// player's check and the computer's scoring share. Each side owns the cells
// holding its case of letter (the player upper, the computer lower); a window
// counts only when all its cells are on the board and owned by the side, and
// then its forward and its backward reading are each looked up in the full
// word list of that length and scored on their own, a palindrome twice.
#include "base/grid.h"
#include "scoring/windows.h"

struct Board;
struct Display;
struct Lexicon;
struct MoveRecord;

enum class Side { Player, Computer };

// Where the words of a window go: the side's move record and its match total.
struct WordTarget {
  MoveRecord& record;
  double& total;
};

// Scores the words of one window of `length` cells (cells in forward order),
// reading letters from `letters`. Records each word in upper case with the
// centres of its first and last letter in reading order, and adds its points
// to the record's playscore and to the total.
void score_window_words(const Grid<char>& letters, Side side, const WindowCell* cells, int length,
                        const Lexicon& lex, const Board& b, const Display& d, WordTarget target);
