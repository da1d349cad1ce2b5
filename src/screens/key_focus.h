#pragma once
// The screen's controls by keyboard: Tab (and on the menu Down) moves a
// visible focus frame to the next control, Shift+Tab (and on the menu Up) to
// the one before; Enter or Space works the focused control as a tap on it
// does, under the same locks. A number row of the menu is one control: Enter
// picks its next number (round to the first after the last), Left and Right
// the number beside the chosen one.
//
// On the menu nothing is focused until the first of these keys, so the frame
// never shows for touch or mouse. On the game screen the board comes first in
// the Tab order and has the focus from the start: there the keys go to the
// board's cursor, and an arrow brings the focus back to the board.
//
// A panel, dialog or notice is modal: once the keyboard is in use it takes the
// focus when it opens (the panel or notice itself, so that Enter closes it; in
// the leave dialog "No", so that a stray Enter throws nothing away), only its
// own buttons are in the order, every arrow steps through them too, and when
// it closes the focus goes back to the control that had it before.
#include <string>
#include <vector>

#include "engine/element.h"

class BoardCursor;
class Game;
class MenuNumber;

class KeyFocus : public eng::Element {
 public:
  // `board`: the game screen's cursor, null on the menu.
  KeyFocus(Game& g, BoardCursor* board = nullptr);
  void step() override;
  void on_key(eng::Key k) override;
  void draw() override;

  // What is focused: the control's element, or for a number row its chosen
  // number (the row's first when none is chosen); null when nothing or the board is.
  eng::Element* focused() const;
  bool board_focused() const;

 private:
  // One stop of the Tab order: the board, a control, or a row of numbers of one setting.
  struct Stop {
    eng::Element* control = nullptr;
    std::vector<MenuNumber*> row;
    bool board() const { return !control && row.empty(); }
  };
  std::vector<Stop> stops() const;
  int focused_index(const std::vector<Stop>& all) const;
  void focus(const Stop& s);
  void work(const Stop& s);
  void choose_beside(const Stop& s, int step, bool round);
  // Follows the overlays opening and closing; true when it took the focus for one now.
  bool follow_overlays();
  void focus_inside();  // the overlay on top: its default control

  // An overlay that is up, with the focus it found when it opened.
  struct Opened {
    long overlay_id = 0;
    long control_id = 0;
    std::string setting;
    bool on_board = false;
    bool focus_taken = false;
  };
  std::vector<Opened> opened_;
  bool keys_used_ = false;  // a key has been pressed on this screen

  Game& g_;
  BoardCursor* board_;
  long control_id_ = 0;   // the focused control, or
  std::string setting_;   // the focused number row, or
  bool on_board_ = false; // the board
};
