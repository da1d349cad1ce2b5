#pragma once
// The game screen's top bar: a warm band behind the logo, the score panel and
// the four buttons "Menu", "Rules", "Undo" and "Save".
#include <functional>
#include <string>

#include "engine/element.h"
#include "screen/touch_tracker.h"

class Game;

// A button of the top bar: its label in white over a press area; the picture
// itself is drawn fully transparent. It acts on a release over it.
class TopBarButton : public eng::Element {
 public:
  static constexpr double kStep = 0.15;  // between neighbouring buttons, as a share of w
  TopBarButton(Game& g, std::string label);
  void on_create() override;
  // It acts on a touch pressed and released on it: a tile dragged there and let go does nothing.
  void on_press() override { touch_.pressed(); }
  void on_release() override;
  void on_release_anywhere() override { touch_.released_anywhere(); }
  void draw() override;

  const std::string& label() const { return label_; }
  // What the button does; empty until its feature gives it one.
  std::function<void(Game&)> action;

 private:
  Game& g_;
  std::string label_;
  TouchTracker touch_;
};

// The band, the logo and the four buttons, in their places.
void create_top_bar(Game& g);
// The top bar's button with this label, or null.
TopBarButton* top_bar_button(Game& g, const std::string& label);
