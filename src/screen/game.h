#pragma once
// The game: the engine, the game state and the screens that join them. It
// answers the rules' call-outs by handing them to the game screen's parts.
#include <array>
#include <string>

#include "engine/engine.h"
#include "startup/game_state.h"

// Element ids of the game screen that several parts reach: the undo records
// per turn and the particle systems of the word celebrations and the victory.
struct ScreenRefs {
  static constexpr int kTurns = 40;
  // Undo records by turn (element ids, 0 = none).
  std::array<long, kTurns> gs_bigflip{}, gs_blackletter{};      // tile in hand
  std::array<long, kTurns> gs_p_tile_inst{}, gs_p_letter_inst{};  // player's placed tile
  std::array<long, kTurns> gs_c_tile_inst{}, gs_c_letter_inst{};  // computer's reply

  // The eight word-celebration systems (index = word length 2..5) and the victory effect.
  std::array<eng::SystemId, 6> player_systems{-1, -1, -1, -1, -1, -1};
  std::array<eng::SystemId, 6> comp_systems{-1, -1, -1, -1, -1, -1};
  eng::SystemId victory = eng::kNoSystem;
  // The puffs of smoke of the computer's landing tiles (made on the first landing of a screen).
  eng::SystemId smoke = eng::kNoSystem;
  // The effect of the trail most recently started per word length (Sname2..Sname5 and the computer's).
  std::array<eng::SystemId, 6> Sname{-1, -1, -1, -1, -1, -1};
  std::array<eng::SystemId, 6> Sname_comp{-1, -1, -1, -1, -1, -1};

  // Celebration chain positions and spark colours.
  int control2 = 1, control3 = 1, control4 = 1, control5 = 1;
  int control2c = 1, control3c = 1, control4c = 1, control5c = 1;
  eng::Colour pcolor = eng::kBlue, pcolor2 = eng::kWhite;
  eng::Colour ccolor = eng::kWhite, ccolor2 = eng::kDarkRed;
  double tsizeinc = 0;
  // The number of each side's word-celebration chain in force: it goes up when a
  // chain starts and when a placement empties the records, and a trail of an
  // earlier number ends without handing on (scoring/ui/celebration.h).
  long player_chain = 0, comp_chain = 0;

  // The tile in hand as it left for a tapped cell (flyinglet, flying_showframe,
  // flying_front, flying_back): the landed letter shows these after a flight.
  char flyinglet = 'A', flying_front = 'A', flying_back = 'B';
  int flying_showframe = 0;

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

class Game : public Callouts {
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

  // Rules call-outs, answered by the game screen's parts.
  void Celebration_Routine() override;
  void End_Game() override;
  void comp_tile_placed(int c, int r) override;
  void tile_dealt() override;
};

// Screen names.
inline constexpr const char* kBootScreen = "boot";
inline constexpr const char* kMenuScreen = "menu";
inline constexpr const char* kGameScreen = "game";
