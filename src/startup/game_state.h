#pragma once
// The whole game state, grouped by the subsystem that owns each value. Every
// operation takes the state explicitly; nothing lives in a singleton.
#include <string>

#include "board/board.h"
#include "board/deck.h"
#include "lexicon/lexicon.h"
#include "opponent/ai_state.h"
#include "scoring/move_record.h"
#include "startup/display.h"
#include "base/rng.h"
#include "startup/settings.h"
#include "store/records.h"
#include "store/store_change.h"

class StoreFs;

// The values of the match in progress and the input locks of the game screen.
struct Match {
  int difficulty = 5;   // level in force
  double defense = 1;   // blocking weight in force
  int tl = 20;          // tiles the player has left
  double score = 0;     // the player's score
  double printscore = 0;
  double comp_score = 0;

  int rulesup = 0, hint_up = 0, computer_thinking = 0;
  int flying = 0, flipping = 0, dragging = 0;
  int flipcount = 0, lateflipper = 0;
  double letterangle = 1, letterxoffset = 0;
  int tile_cross_left = 0;
  int cellx = 0, celly = 0;
  double inc = 0.1, l_inc = -0.1;  // the clouds' drift, kept from match to match
  int undo_clicked = 0, destroyed_comp_tile = 0;
  int load_game = 0, reloaded = 0;
  char reload_frontletter = 0, reload_backletter = 0;  // 0: none
  int go_first_play = 0;
  int need_tips = 0;
  int playedgame = 0;
  int already_ended = 0;
  std::string hint_text;
};

// The player's board check keeps these besides its move record.
struct PlayerCheck {
  int p_direction = 0;
  double p_direction_check = 0;
};

// What the end of a match and the medals leave for the screen.
struct EndState {
  std::string end_text;
  std::string medal_message_1, medal_message_2, medal_message_3;
  std::string medal_message_1_dir, medal_message_2_dir, medal_message_3_dir;
  std::string medal_message_1_score, medal_message_2_score, medal_message_3_score;
};

// Call-outs from the rules to the screen layer. The rules leave their records
// in the state and call these; the game screen fills them in.
struct Callouts {
  virtual ~Callouts() = default;
  // End of Boardcheck: start the player's celebration and the per-move medal checks.
  virtual void Celebration_Routine() {}
  // The computer's turn or the deal found the match over.
  virtual void End_Game() {}
  // The computer has placed its tile on (c, r): create its arriving letter, then tile.
  virtual void comp_tile_placed(int /*c*/, int /*r*/) {}
  // The deal has a new tile in hand: create the tile body and letter at home.
  virtual void tile_dealt() {}
};

struct GameState {
  Display display;
  Settings settings;
  Match match;
  Board board;
  Deck deck;
  Snapshots snapshots;
  MoveRecord player;    // the player's latest placement
  MoveRecord computer;  // the computer's latest placement
  PlayerCheck check;
  AiState ai;
  Lexicon lexicon;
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

  Callouts no_callouts;
  Callouts* callouts = &no_callouts;

  GameState() { player.reset(); computer.reset(); }
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
};
