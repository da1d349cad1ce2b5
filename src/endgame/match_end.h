#pragma once
// What changes when a match ends. The game screen's End_Game first stops the
// word-celebration trails (on every call), then calls end_match and shows what
// it reports: the victory spiral, the end message, Play Again and the medal
// flights.
#include "board/deck.h"
#include "board/position.h"
#include "endgame/achievements.h"
#include "endgame/awards.h"

class Rng;

// What the end of a match reads and changes.
struct MatchEnd {
  Position& position;
  Snapshots& snapshots;
  int& already_ended;  // 1 once the match has ended
  MedalBook book;      // the records, the store and the captions; the end message goes with the captions
  Rng& rng;            // chooses the end message
  int tiles;           // the tile count the match was set to: the high-score list a victory joins
  bool tablet;         // the end message's profile
};

// Does nothing and reports ran = false when the match has already ended.
// Otherwise: the result and end_text; on a victory the score joins the
// high-score list of `tiles`; the next turn's tile is taken and its snapshot
// recorded (so that undo takes back exactly the last turn) without showing a
// tile; already_ended = 1; and the hold medals.
EndResult end_match(const MatchEnd& m);
