#pragma once
// The whole game state, grouped by the subsystem that owns each value. Every
// operation takes the state explicitly; nothing lives in a singleton.
#include <memory>
#include <string>

#include "board/board.h"
#include "board/deck.h"
#include "board/position.h"
#include "board/undo.h"
#include "endgame/awards.h"
#include "lexicon/lexicon.h"
#include "opponent/ai_state.h"
#include "opponent/computer_scratch.h"
#include "scoring/boardcheck.h"
#include "scoring/move_record.h"
#include "startup/display.h"
#include "base/rng.h"
#include "startup/settings.h"
#include "store/records.h"
#include "store/store_access.h"

class PendingLexicon;

// What the rules own of the match in progress: the level and blocking
// weight in force, how it began, and whether it is over.
struct MatchRules {
  int difficulty = 5;   // level in force
  double defense = 1;   // blocking weight in force
  int computer_opens = 0;  // the computer places the match's first tile
  // A match resumed from the saved slot, and the faces of the tile that was
  // in hand when it was saved (0: none).
  int reloaded = 0;
  char resumed_front = 0, resumed_back = 0;
  int hints_seen = 0;     // the first-play hints were shown once (kept in the store)
  int already_ended = 0;  // the match's end has run

  // The tile that was in hand when a resumed match was saved; none (faces 0)
  // for a match begun here.
  SavedFirstTile resumed_tile() const {
    return reloaded == 1 ? SavedFirstTile{resumed_front, resumed_back} : SavedFirstTile{};
  }
};

// What the game screen owns: its input locks and animation values.
struct ScreenState {
  double shown_score = 0;  // the score panel's count towards the player's score
  int panel_up = 0, hint_up = 0, computer_thinking = 0;
  int flying = 0, flipping = 0, dragging = 0;
  int flip_count = 0, flip_reminder_shown = 0;
  double letter_width = 1, letter_shift = 0;  // the tile in hand's letter while it flips
  int tile_cross_left = 0;
  int target_column = 0, target_row = 0;  // the cell the tile in hand is going to (tapped or dropped on)
  double first_cloud_speed = 0.1, second_cloud_speed = -0.1;  // the clouds' drift, kept from match to match
  int undo_pressed = 0, computer_tile_removed = 0;
  int load_game = 0;     // the match being set up is the saved one
  int match_played = 0;  // a match has been set up in this run
  std::string hint_text;
};

// The state of a whole run: first what the rules own, then what the screen
// owns.
struct GameState {
  Settings settings;
  MatchRules match;
  Position position;
  Snapshots snapshots;
  MoveRecord player;    // the player's latest placement
  MoveRecord computer;  // the computer's latest placement
  PlayerCheck check;
  AiState ai;
  ComputerScratch scratch;  // the computer's rating grids
  Lexicon lexicon;
  std::shared_ptr<PendingLexicon> lexicon_to_make;  // start-up's read files until finish_lexicon makes lexicon
  TableSelection tables;
  Records records;
  Rng rng;
  StoreAccess store;  // the store file save.ini and the changes waiting for it

  Display display;
  ScreenState screen;
  EndState endgame;

  GameState() { player.reset(); computer.reset(); }
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
};
