#pragma once
// A whole game running headless on a tiny lexicon, for tests of what the
// player sees and hears: input is pushed and frames stepped by hand.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/engine.h"
#include "startup/game_state.h"
#include "screen/game.h"

struct FixtureOptions {
  std::uint64_t seed = 1;
  int ns = 9;
  // Words of two to five letters (lower case); each goes into the full list of
  // its length and, below five letters, the common list too.
  std::vector<std::string> words{"at", "to", "cat", "tac", "pop", "dog", "god", "cats", "stop", "pots",
                                 "tops", "spot", "stops"};
  // Threat keys ("ca*") with their value texts, into the full and common tables of their length.
  std::map<std::string, std::string> threats{{"ca*", "50.00"}, {"*at", "40.00"}, {"st*p", "30.00"}};
  int display_w = 1080, display_h = 1920;
  bool new_game = false;  // start-up goes straight to a fresh match
  // The store holds `tips` = 1, as after a first match: no first-play hint gets
  // in the way of the tests that play. False: a fresh install.
  bool tips_seen = true;
};

// Writes the fifteen lexicon files of the options' words and threats into folder.
void write_fixture_lexicon(const std::string& folder, const FixtureOptions& o);
// A fresh folder under the system's temporary folder.
std::string fresh_test_folder();

class GameFixture {
 public:
  explicit GameFixture(FixtureOptions o = {});
  ~GameFixture();
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  FixtureOptions options;
  std::string folder;  // the lexicon files and the store file live here
  GameState state;
  std::unique_ptr<eng::Backend> backend;
  std::unique_ptr<eng::Engine> engine_owner;
  eng::Engine& engine;
  std::unique_ptr<Game> game_owner;
  Game& game;

  // Settings as set in state.settings (ns from the options unless changed),
  // then "New Game": the game screen is built in the next frame.
  void new_match();
  void frames(int n);
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  void tap(double x, double y);  // press, one frame, release, one frame
  // From the game screen as a player leaves: the back key closes what is on
  // top and then opens the leave dialog, a tap on its "Yes" goes to the menu.
  void back_to_menu();
  void push(eng::InputKind kind, double x = 0, double y = 0);

  std::vector<std::string> texts() const;  // the texts drawn in the last frame
  bool drawn(const std::string& text) const;
  // The screen centre of cell (c, r) in design units.
  double cell_x(int c) const;
  double cell_y(int r) const;
};
