#pragma once
// The player's board check: the words that the player's new tile completes.
#include "board/position.h"
#include "scoring/word_scoring.h"

struct MoveRecord;

// The lines of the player's move that scored a word of three to five letters
// (scoring_lines), and the move's points when the last of them was counted.
struct PlayerCheck {
  int scoring_lines = 0;
  double points_at_last_scoring_line = 0;
};

// Examines every window through (c, r) in the shared window order, scores the
// player's words into the record and the position's score, and counts the
// lines that scored.
PlayerCheck score_player_tile(Position& p, const WordScoring& rules, MoveRecord& record, int c, int r);
