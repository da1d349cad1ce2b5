#pragma once
// What the panels, dialogs and hints of the menu and game screens share: the
// panel lock `rulesup` they hold while up, the paper sheet they are drawn on,
// their buttons, and text sizes that stay legible on every display profile.
#include <functional>
#include <string>

#include "engine/element.h"
#include "engine/types.h"

class Game;

// A panel or dialog that holds the panel lock while it is up.
class Overlay : public eng::Element {
 public:
  explicit Overlay(Game& g);
  void on_create() override;  // raises `rulesup`
  // Goes away with its own parts; the lock is released unless another overlay stays up.
  void close();

 protected:
  // The elements that belong to this overlay (its buttons, medals...): they go with it.
  void adopt_part(const eng::Element& part) { parts_.push_back(part.id()); }
  void remove_parts();
  Game& g_;

 private:
  std::vector<long> parts_;
};

// Removes every overlay (and its parts) from the screen; the lock goes down.
void remove_overlays(Game& g);
// Whether an overlay is up in front of the point (so that it takes the touch).
bool overlay_covers(const Game& g, double x, double y);

// The paper sheet of the panels, `width` x `height` design units, centred on (x, y).
void draw_panel_sheet(Game& g, double x, double y, double width, double height);

// A text style of a given em size in design units on a phone; on a tablet, whose
// visible area is shorter, three quarters of it.
eng::TextStyle overlay_text(const Game& g, double phone_em, eng::Colour colour);

// A button of an overlay: its label over the button picture (or alone, when
// `on_picture` is false), acting on press or on release. Its touch area is at
// least 100 units tall and wider than its label.
class OverlayButton : public eng::Element {
 public:
  enum class When { press, release };
  OverlayButton(Game& g, std::string label, eng::TextStyle style, bool on_picture, When when,
                std::function<void()> action);
  void on_create() override;
  void draw() override;
  void on_press() override;
  void on_release() override;
  const std::string& label() const { return label_; }

 protected:
  Game& g_;

 private:
  std::string label_;
  eng::TextStyle style_;
  bool on_picture_;
  When when_;
  std::function<void()> action_;
};
