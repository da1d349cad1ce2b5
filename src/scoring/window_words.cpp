/*
 * Turns a run of cells into two integer codes, one per reading direction, and looks both up in the
 * word set for that length. Each hit is spelled out again and booked on the side's record and
 * total. Nothing is written until every cell has passed its tests.
 */
#include "scoring/window_words.h"

#include <cstdint>
#include <string>

#include "board/board.h"
#include "lexicon/lexicon.h"
#include "scoring/move_record.h"

namespace {
// Letter case carries ownership, so a character that is not a letter belongs to neither side and
// rejects the window.
bool owned_by(Side side, char c) {
  return side == Side::Player ? (c >= 'A' && c <= 'Z') : (c >= 'a' && c <= 'z');
}
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

void record_word(const char* lowered, int length, bool backward, const WindowCell& first, const WindowCell& last,
                 const CellCentres& centres, WordTarget target) {
  std::string word(static_cast<std::size_t>(length), ' ');
  for (int i = 0; i < length; ++i) {
    const char c = lowered[backward ? length - 1 - i : i];
    word[static_cast<std::size_t>(i)] = static_cast<char>(c - 'a' + 'A');
  }
  // A backward word starts at the window's last cell, so the ends swap to keep the recorded
  // positions in reading order.
  const WindowCell& start = backward ? last : first;
  const WindowCell& end = backward ? first : last;
  target.record.record(word, length, centres.x(start.c), centres.y(start.r),
                       centres.x(end.c), centres.y(end.r));
  const int points = word_points(length);
  target.record.playscore += points;
  target.total += points;
}
}  // namespace

void score_window_words(const Grid<char>& letters, Side side, const WindowCell* cells, int length,
                        const Lexicon& lex, const CellCentres& centres, WordTarget target) {
  // The buffer limits length to five; it must also be at least one, because the last cell is read
  // at length - 1.
  char lowered[5];
  std::uint32_t forward = 0, backward = 0;
  for (int i = 0; i < length; ++i) {
    const WindowCell& k = cells[i];
    if (!letters.contains(k.c, k.r)) return;  // a window past the edge holds no word
    const char c = letters(k.c, k.r);
    if (!owned_by(side, c)) return;
    lowered[i] = lower(c);
  }
  // Both readings packed as lookup codes without building a string.
  for (int i = 0; i < length; ++i) {
    // Each letter shifts the earlier ones up five bits, so five letters take 25 of the 32. For
    // "tar", forward packs t, a, r and backward r, a, t.
    forward = (forward << 5) | symbol_code(lowered[i]);
    backward = (backward << 5) | symbol_code(lowered[length - 1 - i]);
  }
  const WordSet& words = lex.words[length];
  const WindowCell& first = cells[0];
  const WindowCell& last = cells[length - 1];
  if (words.contains_code(forward)) record_word(lowered, length, false, first, last, centres, target);
  if (words.contains_code(backward)) record_word(lowered, length, true, first, last, centres, target);
}
