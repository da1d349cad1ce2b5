#pragma once
// The game screen's decorations: two clouds drifting slowly up and down, and
// the greeting that stays until the player's second tile is dealt.
#include "engine/element.h"

class Game;

class Cloud : public eng::Element {
 public:
  // first: the cloud that drifts by `inc`, else the one that drifts by `l_inc`.
  Cloud(Game& g, bool first);
  void on_create() override;
  void step() override;

 private:
  Game& g_;
  bool first_;
};

class Greeting : public eng::Element {
 public:
  explicit Greeting(Game& g);
  void step() override;
  void draw() override;

 private:
  Game& g_;
};

inline constexpr const char* kGreetingText = "Greetings, human! Good Luck!";

void create_clouds_and_greeting(Game& g);
