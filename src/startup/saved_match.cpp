/*
 * Both directions work on s.position directly; the level and weight travel beside it as a
 * SavedLevel.
 */
#include "startup/saved_match.h"

#include "store/store.h"

bool save_match(GameState& s) {
  return save_position(s.store, s.position, SavedLevel{s.match.difficulty, s.match.defense});
}

void load_saved_match(GameState& s) {
  const SavedLevel level = load_saved_position(s.store, s.position);
  // Must follow the load, which fills the position.
  s.screen.shown_score = s.position.score;
  s.match.defense = level.defense;
  s.match.difficulty = level.difficulty;
}
