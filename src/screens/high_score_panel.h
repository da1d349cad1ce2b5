#pragma once
// The high-score panel over the menu: the best five victories for each tile
// count in four columns, with "Click here to clear scores" below it. A release
// over the panel closes both.
#include <string>

#include "screen/overlay.h"

class HighScorePanel : public Overlay {
 public:
  explicit HighScorePanel(Game& g);
  void on_create() override;  // the clear button below the panel
  void draw() override;
  void on_tap() override { close(); }

  // The five lines of the column of a tile count (20, 25, 30, 35): "1. 55" ... "5. 0".
  std::string column_text(int tiles) const;
};

// Shows the panel in the middle of the menu (one at a time).
void show_high_score_panel(Game& g);
