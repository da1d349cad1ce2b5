#include "startup/review_of_match.h"

#include "endgame/turn_starts.h"
#include "startup/game_state.h"

MatchReview review_match(const GameState& s) {
  // Where the words lie on screen does not matter to the review: only their points and letters.
  const WordScoring rules{s.lexicon, s.settings.score_2_letter_words == 1, CellCentres{}};
  return review_turns(turn_starts(s.position, s.snapshots, s.match.resumed_tile()), rules);
}
