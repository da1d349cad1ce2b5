/*
 * Gathers the start of each turn from a game state's snapshots and deck, and hands the list to the
 * review together with the word list and the two-letter-word setting.
 */
#include "endgame/review_of_match.h"

#include <cctype>

#include "startup/game_state.h"

namespace {
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
}  // namespace

std::vector<TurnStart> turn_starts(const GameState& s) {
  const Snapshots& snap = s.snapshots;
  const Deck& d = s.deck;
  std::vector<TurnStart> starts;
  // Turns count from 1, so snapshot 1 becomes starts[0] and slot 0 is not read.
  for (int t = 1; t <= d.deckcount; ++t) {
    const auto i = static_cast<std::size_t>(t);
    if (i >= snap.gs_board.size() || i >= snap.gs_case_board.size()) break;
    TurnStart start{snap.gs_board[i], snap.gs_case_board[i], 0, 0};
    if (s.match.reloaded == 1 && t == 1 && s.match.reload_frontletter != 0) {
      // The tile that was in hand when the match was saved.
      start.front = upper(s.match.reload_frontletter);
      start.back = upper(s.match.reload_backletter);
    } else {
      // The deck entry is the index of the front face; the back face is the element right after
      // it.
      const int entry = d.evenjob[deck_position(t)];
      start.front = upper(d.Letter_Array[static_cast<std::size_t>(entry)]);
      start.back = upper(d.Letter_Array[static_cast<std::size_t>(entry) + 1]);
    }
    starts.push_back(std::move(start));
  }
  return starts;
}

MatchReview review_match(const GameState& s) {
  return review_turns(turn_starts(s), s.lexicon, s.settings.score_2_letter_words == 1);
}

Grid<char> final_letters(const GameState& s) { return s.board.board; }
