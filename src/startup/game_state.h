#pragma once
// The whole game state, grouped by the subsystem that owns each value. Every
// operation takes the state explicitly; nothing lives in a singleton.
#include <memory>
#include <string>

#include "board/board.h"
#include "board/deck.h"
#include "board/position.h"
#include "lexicon/lexicon.h"
#include "opponent/ai_state.h"
#include "opponent/computer_scratch.h"
#include "scoring/boardcheck.h"
#include "scoring/move_record.h"
#include "startup/display.h"
#include "base/rng.h"
#include "startup/settings.h"
#include "store/records.h"
#include "store/store_change.h"

class StoreFs;
class PendingLexicon;

// The values of the match in progress and the input locks of the game screen.
struct Match {
  int difficulty = 5;   // level in force
  double defense = 1;   // blocking weight in force
  double shown_score = 0;

  int panel_up = 0, hint_up = 0, computer_thinking = 0;
  int flying = 0, flipping = 0, dragging = 0;
  int flip_count = 0, flip_reminder_shown = 0;
  double letterangle = 1, letterxoffset = 0;
  int tile_cross_left = 0;
  int cellx = 0, celly = 0;  // the cell the tile in hand is going to (tapped or dropped on)
  double first_cloud_speed = 0.1, second_cloud_speed = -0.1;  // the clouds' drift, kept from match to match
  int undo_pressed = 0, computer_tile_removed = 0;
  int load_game = 0, reloaded = 0;
  char reload_frontletter = 0, reload_backletter = 0;  // 0: none
  int go_first_play = 0;
  int hints_seen = 0;
  int match_played = 0;
  int already_ended = 0;
  std::string hint_text;
};

// What the end of a match and the medals leave for the screen.
struct EndState {
  std::string end_text;
  std::string medal_message_1, medal_message_2, medal_message_3;
  std::string medal_message_1_dir, medal_message_2_dir, medal_message_3_dir;
  std::string medal_message_1_score, medal_message_2_score, medal_message_3_score;
};

struct GameState {
  Display display;
  Settings settings;
  Match match;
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
  EndState endgame;
  Rng rng;
  std::string store_path;  // the store file save.ini
  StoreFs* store_fs = nullptr;  // the store's file access; null: the real file system
  // Whether a write makes the store's folder when it is missing: so for the
  // default store, whose folder a fresh install lacks; a store named on the
  // command line must be in a folder that exists (a typo makes no folders).
  bool store_makes_folder = true;
  PendingStoreChanges store_pending;  // store changes that failed to be written

  GameState() { player.reset(); computer.reset(); }
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
};
