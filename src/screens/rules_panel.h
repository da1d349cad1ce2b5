#pragma once
// The rules panel, over the menu or the game screen: the rules and scoring in
// black on the paper sheet; a release over it closes it.
#include <string>

#include "screen/overlay.h"

class RulesPanel : public Overlay {
 public:
  explicit RulesPanel(Game& g);
  void on_create() override;
  void draw() override;
  void on_tap() override { close(); }

  static const std::string& text();
  // The rules text's look: wrapped and sized by the display profile's factors.
  static eng::TextStyle text_style(const Game& g);
};

// Shows the rules panel in the middle of the visible area (one at a time).
void show_rules_panel(Game& g);
