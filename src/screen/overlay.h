#pragma once
// What the panels, dialogs and hints of the menu and game screens share: the
// panel lock `panel_up` they hold while up, the paper sheet they are drawn on,
// their buttons, and text sizes that stay legible on every display profile.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/element.h"
#include "engine/types.h"
#include "screen/depths.h"
#include "screen/touch_tracker.h"

class Game;

// Drawing depths: a later overlay stands in front of an earlier one (the rules
// can be opened over the leave dialog), each overlay's parts just in front of it.
namespace overlay_depth {
inline constexpr int kHint = depth::kOverlay;
inline constexpr int kPanel = depth::kOverlay - 20;  // records panels, the leave dialog
inline constexpr int kRules = depth::kOverlay - 40;
}  // namespace overlay_depth

// A panel or dialog that holds the panel lock while it is up. It takes the
// touches over it; a touch pressed and released on it calls on_tap().
class Overlay : public eng::Element {
 public:
  explicit Overlay(Game& g);
  void on_create() override;  // raises `panel_up`
  void on_press() override { touch_.pressed(); }
  void on_release() override {
    if (touch_.released()) on_tap();
  }
  void on_release_anywhere() override { touch_.released_anywhere(); }
  virtual void on_tap() {}
  // Whether Left and Right are its own (to turn pages) rather than steps of the keyboard's frame.
  virtual bool pages_with_arrows() const { return false; }
  // Goes away with its own parts; the lock is released unless another overlay stays up.
  void close();
  // Whether the element is one of its parts (a button of it, say).
  bool owns(const eng::Element& e) const;
  // The part that takes the keyboard's focus when it opens ("No" where a
  // stray Enter must not throw anything away); null: the first of its parts.
  long default_focus() const { return default_focus_; }

 protected:
  // The elements that belong to this overlay (its buttons, medals...): they go with it.
  void adopt_part(const eng::Element& part) { parts_.push_back(part.id()); }
  void focus_first_on(const eng::Element& part) { default_focus_ = part.id(); }
  void remove_parts();
  Game& g_;

 private:
  std::vector<long> parts_;
  long default_focus_ = 0;
  TouchTracker touch_;
};

// Removes every overlay (and its parts) from the screen; the lock goes down.
void remove_overlays(Game& g);
// The panel, dialog or notice in front of all others, or null when none is up
// (a notice already closing does not count).
eng::Element* topmost_overlay(const Game& g);
// Whether an overlay is up in front of the point (so that it takes the touch).
bool overlay_covers(const Game& g, double x, double y);

// Dims the whole visible area behind a panel, notice or dialog, so that what
// lies behind reads as out of play; drawn first by the overlay itself.
void draw_dim(Game& g);

// The paper sheet of the panels, `width` x `height` design units, centred on (x, y).
void draw_panel_sheet(Game& g, double x, double y, double width, double height);

// The scale of the overlays' layouts and texts: 1 on a phone; on a tablet, whose
// visible area is shorter, three quarters.
double overlay_scale(const Game& g);
// A text style of a given em size in design units on a phone, scaled by overlay_scale.
eng::TextStyle overlay_text(const Game& g, double phone_em, eng::Colour colour);

// A button of an overlay: its label over the button picture (or alone, when
// `on_picture` is false), acting on press, or on the release of a touch pressed
// on it. Its touch area is at least 100 units tall and wider than its label.
class OverlayButton : public eng::Element {
 public:
  enum class When { press, release };
  OverlayButton(Game& g, std::string label, eng::TextStyle style, bool on_picture, When when,
                std::function<void()> action);
  void on_create() override;
  void draw() override;
  void on_press() override;
  void on_release() override;
  void on_release_anywhere() override { touch_.released_anywhere(); }
  const std::string& label() const { return label_; }
  // Narrows (or widens) the button's picture to `width` units, keeping its
  // height: short answers side by side, as wide as the menu's buttons.
  void set_width(double width);

 protected:
  Game& g_;

 private:
  TouchTracker touch_;
  std::string label_;
  eng::TextStyle style_;
  bool on_picture_;
  When when_;
  std::function<void()> action_;
};
