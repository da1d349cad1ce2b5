#pragma once
// The game: the engine, the game state and the screens that join them.
#include <array>
#include <string>

#include "engine/engine.h"
#include "screen/turn_driver.h"
#include "startup/game_state.h"

// Element ids of the game screen that several parts reach: the undo records
// per turn and the particle systems of the word celebrations and the victory.
struct ScreenRefs {
  static constexpr int kTurns = 40;
  // Undo records by turn (element ids, 0 = none).
  std::array<long, kTurns> undo_hand_tile{}, undo_hand_letter{};      // tile in hand
  std::array<long, kTurns> undo_player_tile{}, undo_player_letter{};  // player's placed tile
  std::array<long, kTurns> undo_comp_tile{}, undo_comp_letter{};  // computer's reply

  // The eight word-celebration systems (index = word length 2..5) and the victory effect.
  std::array<eng::SystemId, 6> player_systems{-1, -1, -1, -1, -1, -1};
  std::array<eng::SystemId, 6> comp_systems{-1, -1, -1, -1, -1, -1};
  eng::SystemId victory = eng::kNoSystem;
  // The puffs of smoke of the computer's landing tiles (made on the first landing of a screen).
  eng::SystemId smoke = eng::kNoSystem;
  // The effect of the trail most recently started per word length, each side's.
  std::array<eng::SystemId, 6> latest_trail{-1, -1, -1, -1, -1, -1};
  std::array<eng::SystemId, 6> latest_comp_trail{-1, -1, -1, -1, -1, -1};

  // Per word length 2..5, the number (from 1) of the word in the move record
  // that the side's celebration is at; a chain starts them all at 1.
  std::array<int, 6> trail_word{1, 1, 1, 1, 1, 1};
  std::array<int, 6> comp_trail_word{1, 1, 1, 1, 1, 1};
  // Each side's trail sparks start in the first colour and fade to the second;
  // the pair swaps from one word length to the next.
  eng::Colour player_spark_colour = eng::kBlue, player_spark_fade = eng::kWhite;
  eng::Colour comp_spark_colour = eng::kWhite, comp_spark_fade = eng::kDarkRed;
  // How much the computer's arriving tile shrinks per frame, down to a cell's size.
  double comp_tile_shrink_step = 0;
  // The number of each side's word-celebration chain in force: it goes up when a
  // chain starts and when a placement empties the records, and a trail of an
  // earlier number ends without handing on (scoring/ui/celebration.h).
  long player_chain = 0, comp_chain = 0;

  // The tile in hand as it left for a tapped cell (the face shown, its picture
  // and both faces): the landed letter shows these after a flight.
  char flying_letter = 'A', flying_front = 'A', flying_back = 'B';
  int flying_picture = 0;

  // How often the clear-effects flag has been raised (endgame/ui/clear_effects.h),
  // so that an element reacts only to a raise made after it was created.
  long clear_effects_raises = 0;

  void clear_undo_records();
};

struct GameOptions {
  bool headless = false;
  bool new_game = false;  // start straight on a fresh match
  std::string data_dir;   // explicit lexicon folder
};

class Game {
 public:
  Game(eng::Engine& engine, GameState& state, GameOptions options);

  eng::Engine& engine;
  GameState& state;
  GameOptions options;
  ScreenRefs refs;
  std::string startup_error;  // set when start-up cannot go on
  // The program was ended by the back key on the menu (a browser page then
  // lets the browser go back).
  bool ended_by_back_key = false;

  // The life of a turn, installed when the program starts.
  TurnDriver* turns = nullptr;
};

// Screen names.
inline constexpr const char* kBootScreen = "boot";
inline constexpr const char* kMenuScreen = "menu";
inline constexpr const char* kGameScreen = "game";
