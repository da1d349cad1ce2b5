#include "startup/review_of_match.h"

#include <cctype>

#include "startup/game_state.h"

namespace {
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
}  // namespace

std::vector<TurnStart> turn_starts(const GameState& s) {
  const Snapshots& snap = s.snapshots;
  const Deck& d = s.position.deck;
  std::vector<TurnStart> starts;
  for (int t = 1; t <= d.turn_number; ++t) {
    const auto i = static_cast<std::size_t>(t);
    if (i >= snap.letters.size() || i >= snap.owners.size()) break;
    // The match's position as its turn snapshot kept it.
    TurnStart start{s.position, 0, 0};
    Position& p = start.position;
    p.board.board = snap.letters[i];
    p.board.owners = snap.owners[i];
    p.score = snap.scores[i];
    p.comp_score = snap.comp_scores[i];
    p.tiles_left = snap.tiles_left[i];
    p.deck.turn_number = t;
    if (s.match.reloaded == 1 && t == 1 && s.match.reload_frontletter != 0) {
      // The tile that was in hand when the match was saved.
      start.front = upper(s.match.reload_frontletter);
      start.back = upper(s.match.reload_backletter);
    } else {
      const int entry = d.player_deck[deck_position(t)];
      start.front = upper(d.tile_faces[static_cast<std::size_t>(entry)]);
      start.back = upper(d.tile_faces[static_cast<std::size_t>(entry) + 1]);
    }
    starts.push_back(std::move(start));
  }
  return starts;
}

MatchReview review_match(const GameState& s) {
  // Where the words lie on screen does not matter to the review: only their points and letters.
  const WordScoring rules{s.lexicon, s.settings.score_2_letter_words == 1, CellCentres{}};
  return review_turns(turn_starts(s), rules);
}
