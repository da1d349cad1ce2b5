#pragma once
// The menu by keyboard: Tab (and Down) moves a visible focus frame to the next
// control, Shift+Tab (and Up) to the one before; Enter or Space works the
// focused control as a tap on it does, under the same locks. A number row is
// one control: Enter picks its next number (round to the first after the
// last), Left and Right the number beside the chosen one. Nothing is focused
// until the first of these keys, so the frame never shows for touch or mouse.
#include <string>
#include <vector>

#include "engine/element.h"

class Game;
class MenuNumber;

class MenuFocus : public eng::Element {
 public:
  explicit MenuFocus(Game& g);
  void on_key(eng::Key k) override;
  void draw() override;

  // What is focused: the control's element, or for a number row its chosen
  // number (the row's first when none is chosen); null before the first key.
  eng::Element* focused() const;

 private:
  // One stop of the Tab order: a control, or a row of numbers of one setting.
  struct Stop {
    eng::Element* control = nullptr;
    std::vector<MenuNumber*> row;
  };
  std::vector<Stop> stops() const;
  int focused_index(const std::vector<Stop>& all) const;
  void focus(const Stop& s);
  void work(const Stop& s);
  void choose_beside(const Stop& s, int step, bool round);

  Game& g_;
  long control_id_ = 0;  // the focused control, or
  std::string setting_;  // the focused number row
};
