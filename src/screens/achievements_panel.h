#pragma once
// The achievements panel over the menu: the nine medals in a three-by-three
// grid (rows: single-play score, lines scored at once, computer held down;
// columns: bronze, silver, gold), each with its four-line text, a padlock over
// each medal not yet earned, and "Clear Achievements" below. A release over the
// panel closes it with all its parts.
#include <array>
#include <string>

#include "screen/overlay.h"
#include "store/records.h"

class AchievementsPanel : public Overlay {
 public:
  explicit AchievementsPanel(Game& g);
  void on_create() override;
  void draw() override;
  void on_tap() override { close(); }

  // Places the clear button, the padlocks, the medals and their texts anew
  // from the flags in memory (after clearing, every medal shows its padlock).
  void build();

  // The text of each medal, medal_message1 ... medal_message9.
  std::array<std::string, 9> medal_message;
};

// One medal of the grid: its flag, its place, its picture frame and its text.
struct MedalSlot {
  int Records::*flag;
  int row, column;  // row 0 at the top
  const char* text;
};
// In the order the panel places them: the bottom row first, left to right.
extern const std::array<MedalSlot, 9> kMedalSlots;

// Shows the panel in the middle of the menu (one at a time).
void show_achievements_panel(Game& g);
