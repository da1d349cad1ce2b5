#pragma once
// The score panel above the board: both scores, the tiles left and the skill
// level, with the player's score counting up point by point to a counting sound.
#include <string>

#include "engine/element.h"

class Game;

class ScorePanel : public eng::Element {
 public:
  static constexpr int kFirstTick = 60;  // frames from creation to the first count-up tick
  static constexpr int kTickEvery = 4;   // frames between ticks
  // The counting sound is a run of ticks one count-up tick apart, this many
  // frames long (sound/effects.cpp makes it).
  static constexpr int kCountingSoundFrames = 60;

  explicit ScorePanel(Game& g);
  void on_create() override;
  void on_timer(int n) override;
  void draw() override;
  // The counting sound has just been started for a count-up.
  void counting_sound_started();

 private:
  Game& g_;
  long counting_since_ = -1;  // the frame the counting sound last started; -1 while silent
  std::string skill_line_;  // composed once, when the panel is made
};

// The tiles-left line: "Tiles Left " and the count, or "Last Tile!" while the last tile is in hand.
std::string tiles_left_text(int tl);

// The score panel of the game screen (match set-up creates it once).
void create_score_panel(Game& g);
// The one-shot counting sound trigger: replaces the previous one. It plays the
// counting sound when the player's score is ahead of the shown score.
void create_counting_trigger(Game& g);
