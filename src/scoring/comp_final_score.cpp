/*
 * Sends each window through the new cell to the shared word scorer for the computer's side, adding
 * to the record and comp_score together; the player's check also passes a per-line callback, which
 * is left out here.
 */
#include "scoring/comp_final_score.h"

#include "scoring/window_words.h"
#include "scoring/windows.h"

namespace {
// The computer's tiles are the board's lower-case letters.
void check_cells(Position& p, const WordScoring& rules, MoveRecord& record, const WindowCell* cells, int length) {
  score_window_words(p.board.letters, Side::Computer, cells, length, rules.lexicon, rules.centres,
                     WordTarget{record, p.comp_score});
}
}  // namespace

void score_computer_tile(Position& p, const WordScoring& rules, MoveRecord& record, int c, int r) {
  walk_windows(c, r, rules.two_letter_words,
               [&](const Window& w) { check_cells(p, rules, record, w.cells.data(), w.length); });
}
