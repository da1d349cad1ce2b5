#pragma once
// The end of a match on the game screen: the end message and the Play Again
// button. Both remove themselves when the clear-effects flag rises (undo,
// Play Again) after they were put on screen.
#include "engine/element.h"
#include "engine/types.h"
#include "endgame/ui/clear_effects.h"
#include "startup/ui/touch_tracker.h"

class Game;

// Shows `end_text` in yellow, wrapped at the board's width, centred on its position.
class EndMessage : public eng::Element {
 public:
  explicit EndMessage(Game& g);
  void step() override;
  void draw() override;
  // The look of the text on this display profile.
  static eng::TextStyle text_style(const Game& g);

 private:
  Game& g_;
  ClearEffectsWatch watch_;
};

// "Play Again" on the wide button picture: on release over it, clears the effects of the match and
// starts a new one with the current settings.
class PlayAgainButton : public eng::Element {
 public:
  static constexpr const char* kLabel = "Play Again";
  static constexpr double kHeight = 110;  // the button picture's height, drawn at full size
  explicit PlayAgainButton(Game& g);
  void on_create() override;
  void step() override;
  void draw() override;
  void on_press() override { touch_.pressed(); }
  void on_release() override;
  void on_release_anywhere() override { touch_.released_anywhere(); }
  static eng::TextStyle label_style(const Game& g);

 private:
  Game& g_;
  ClearEffectsWatch watch_;
  TouchTracker touch_;
};

// Where the end message stands: over the upper part of the finished board,
// clear above the victory picture after a victory; never starting above the board. Reads
// end_text, so it is asked once the message has been chosen.
double end_message_y(const Game& g, bool victory = false);
// Where Play Again stands: three quarters down the layout height, below the
// board and the victory picture, and on the screen.
double play_again_y(const Game& g, bool victory = false);
