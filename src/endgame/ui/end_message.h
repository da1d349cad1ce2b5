#pragma once
// The end of a match on the game screen: a banner over the dimmed board that
// tells the end message large, both final scores under it and Play Again
// with Review beside it below them. The banner and the button remove themselves when the
// clear-effects flag rises (undo, Play Again) after they were put on screen.
#include <string>

#include "engine/element.h"
#include "engine/types.h"
#include "screen/clear_effects.h"
#include "screen/touch_tracker.h"

class Game;

// Where the parts of the end of a match stand, in design units. The banner
// sits on the board; after a victory the victory picture stands above it,
// scaled down where the board is too short for both, so that neither the
// picture nor the spiral's sparks (drawn behind the banner) cover its texts.
struct EndBannerLayout {
  double left = 0, top = 0, right = 0, bottom = 0;  // the banner's plate
  double message_y = 0;                             // the middle of the end message
  double scores_y = 0;                              // the middle of the scores line
  double button_y = 0;                              // the middle of the buttons' row
  double play_again_x = 0, review_x = 0;            // Play Again and Review side by side on it
  double picture_y = 0, picture_scale = 1;          // the victory picture's middle and full size
};
EndBannerLayout end_banner_layout(const Game& g, bool victory);

// "You 15 - 3 Computer": both final scores.
std::string final_scores_line(const Game& g);

// The end message ("end message"): dims the board, draws the banner's plate and
// on it `end_text` in yellow, wrapped within the banner, and the scores line.
// The plate is its touch area, so that a touch on the banner reaches nothing behind it.
class EndMessage : public eng::Element {
 public:
  EndMessage(Game& g, bool victory);
  void on_create() override;
  void step() override;
  void draw() override;
  // The look of the end message and of the scores line on this display profile.
  static eng::TextStyle text_style(const Game& g);
  static eng::TextStyle scores_style(const Game& g);

 private:
  Game& g_;
  bool victory_;
  ClearEffectsWatch watch_;
};

// A button of the end banner: its label on the button picture at full size, a
// thumb's target of 300 x 110, acting on the release over it of a touch
// pressed on it. It goes when the clear-effects flag rises (undo, Play Again).
class BannerButton : public eng::Element {
 public:
  static constexpr double kHeight = 110;  // the button picture's height, drawn at full size
  static constexpr double kWidth = 300;   // and its width
  BannerButton(Game& g, const char* kind, const char* label);
  void on_create() override;
  void step() override;
  void draw() override;
  void on_press() override { touch_.pressed(); }
  void on_release() override;
  void on_release_anywhere() override { touch_.released_anywhere(); }
  static eng::TextStyle label_style(const Game& g);

 protected:
  virtual void act() = 0;
  Game& g_;

 private:
  const char* label_;
  ClearEffectsWatch watch_;
  TouchTracker touch_;
};

// "Play Again": clears the effects of the match and starts a new one with the current settings.
class PlayAgainButton : public BannerButton {
 public:
  static constexpr const char* kLabel = "Play Again";
  explicit PlayAgainButton(Game& g) : BannerButton(g, "play again button", kLabel) {}

 protected:
  void act() override;
};

// Where the end message and the buttons' row stand (their banner's layout).
double end_message_y(const Game& g, bool victory = false);
