#pragma once
// The review of a finished match: for each of the player's turns the position
// it started from, the tile dealt, what was played and the placement that would
// have scored most, by the player's own scoring of a placed tile. It works on
// copies of positions, so that it needs nothing of the screen or of the
// running match.
#include <string>
#include <vector>

#include "base/grid.h"
#include "board/position.h"
#include "scoring/word_scoring.h"

// A placement of the player's tile and what the board check gives it.
struct ReviewPlacement {
  int x = -1, y = -1;  // column and row; -1 when there is none (no empty cell)
  char letter = 0;     // the face placed, upper case
  int points = 0;
  std::vector<std::string> words;  // upper case, in the order the check finds them
  bool placed() const { return x >= 0; }
};

// One turn as it is reviewed.
struct ReviewTurn {
  int turn = 0;                 // 1 for the first turn reviewed
  Grid<char> board;             // letters at the start of the turn
  Grid<int> owners;             // owner codes at the start of the turn
  char front = 0, back = 0;     // the two faces of the tile dealt, upper case
  ReviewPlacement played;
  ReviewPlacement best;         // the played placement itself when it scored the most
  bool best_found() const { return played.points >= best.points; }
  int missed() const { return best.points > played.points ? best.points - played.points : 0; }
};

// What the review keeps of the start of a turn: the position and the tile dealt.
struct TurnStart {
  Position position;
  char front = 0, back = 0;
};

struct MatchReview {
  std::vector<ReviewTurn> turns;
  int scored = 0;    // the played points of all turns
  int possible = 0;  // the best points of all turns
  int best_moves = 0;  // turns on which the played points were the most
  int biggest_miss = -1;  // index into turns of the turn that missed most points (the first of equals); -1: none missed
};

// The player's tile `letter` put on the empty cell (c, r) of a copy of `start`,
// scored as the match scores a placed tile, by the same rules.
ReviewPlacement score_player_placement(const Position& start, int c, int r, char letter, const WordScoring& rules);

// The placement scoring most over every empty cell and both faces: the first
// found of the most points, row by row from the top, left to right, front
// face before back. No empty cell: a placement that is not placed.
ReviewPlacement best_player_placement(const Position& start, char front, char back, const WordScoring& rules);

// The turns from their starts: turn k is played from starts[k] and its tile is
// the player's tile that is on starts[k + 1] and not on starts[k]. The last
// start is the position the match ended on, so n + 1 starts make n turns.
MatchReview review_turns(const std::vector<TurnStart>& starts, const WordScoring& rules);

// The letters of the board a match ended on, which the summary shows.
Grid<char> final_letters(const Position& end);
