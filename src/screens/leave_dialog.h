#pragma once
// The game screen's way out: "Menu" opens the leave dialog, whose "Yes" leaves
// the match for the menu (nothing saved, nothing recorded) and whose "No" goes
// back to the match as it was.
#include "screen/overlay.h"

class LeaveDialog : public Overlay {
 public:
  static constexpr const char* kText = "Return to Main Menu? \r\nYou will lose any unsaved progress";
  explicit LeaveDialog(Game& g);
  void on_create() override;  // "Yes" on the left, "No" on the right
  void draw() override;
};

// Shows the leave dialog in the middle of the screen (one at a time).
void show_leave_dialog(Game& g);

// "Yes": clears the match's effects and overlays, puts the chosen settings
// back in force, raises the clear-effects flag and goes to the menu.
void leave_match(Game& g);
