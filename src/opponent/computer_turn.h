#pragma once
// What the computer's move reads and changes, gathered by the caller: the
// position it plays on, its scratch space, the word tables and lists, the
// menu's settings it reads, the level in force and the random generator.
// A set of references passed as const&, like a view: the move changes what
// they refer to, never the set itself.
#include "scoring/word_scoring.h"

struct Position;
struct ComputerScratch;
struct AiState;
struct MoveRecord;
struct TableSelection;
class Rng;

// The menu's choices the move reads.
struct ComputerSettings {
  int chosen_level = 5;               // to which a varying level returns
  double chosen_strategy_weight = 1;
  int go_first = 1;                   // 1: the player places the first tile
};

struct ComputerTurn {
  Position& position;
  ComputerScratch& scratch;
  AiState& ai;
  Rng& rng;
  MoveRecord& record;  // the computer's words of its placement
  int& difficulty;     // the level in force; the move may change it
  double& defense;     // the blocking weight in force; likewise
  const TableSelection& tables;
  ComputerSettings settings;
  WordScoring scoring;  // the lexicon, whether two-letter words score, the cells' centres
};
