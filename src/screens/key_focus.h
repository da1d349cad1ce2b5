#pragma once
// The screen's controls by keyboard: Tab (and on the menu Down) moves a
// visible focus frame to the next control, Shift+Tab (and on the menu Up) to
// the one before; Enter or Space works the focused control as a tap on it
// does, under the same locks. A number row of the menu is one control: Enter
// picks its next number (round to the first after the last), Left and Right
// the number beside the chosen one.
//
// The frame (and the board's cursor frame) shows only from a key press until
// the next touch or click, so that it never reads as a selection in touch
// play, and it stays inside the screen. On the menu nothing is focused until
// the first of these keys. On the game screen the board comes first in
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
  void on_key(eng::Key k) override;
  void step() override;
  void on_release_anywhere() override;
  void draw() override;

  // What is focused: the control's element, or for a number row its chosen
  // number (the row's first when none is chosen); null when nothing or the board is.
  eng::Element* focused() const;
  bool board_focused() const;
  // Puts the focus on a control (a dialog's safe answer), shown or not as before.
  void focus_on(const eng::Element& control);
  // Whether the frames show: a key was pressed since the last touch or click.
  bool shown() const { return shown_; }

 private:
  // One stop of the Tab order: the board, a control, or a row of numbers of one setting.
  struct Stop {
    eng::Element* control = nullptr;
    std::vector<MenuNumber*> row;
    bool board() const { return !control && row.empty(); }
  };
  // The Tab order, worked out again only when the screen's elements or the input changed.
  const std::vector<Stop>& stops() const;
  int focused_index(const std::vector<Stop>& all) const;
  void focus(const Stop& s);
  void work(const Stop& s);
  void choose_beside(const Stop& s, int step, bool round);
  void show(bool on);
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
  long followed_at_ = -1;   // the engine's count of changes the overlays were followed at

  Game& g_;
  BoardCursor* board_;
  long control_id_ = 0;   // the focused control, or
  std::string setting_;   // the focused number row, or
  bool on_board_ = false; // the board
  bool shown_ = false;    // a key pressed since the last touch or click
  mutable std::vector<Stop> stops_;
  mutable long stops_at_ = -1;  // the engine's count of changes they were worked out at
};
