#pragma once
// The small notices of saving and loading: black text on the paper sheet of
// the panels, in the middle of the screen over a dimmed screen, that goes away
// when touched. Every notice has this one look.
#include <string>

#include "engine/element.h"
#include "screen/touch_tracker.h"

class Game;

struct NoticeLook {
  std::string kind;
  std::string text;
  bool holds_rulesup = false; // sets rulesup while shown (the board ignores taps)
  bool closes_on_press = false;  // else on the release of a touch over it
  double width = 820, height = 260;  // the panel, in design units
};

class Notice : public eng::Element {
 public:
  Notice(Game& g, NoticeLook look);
  void on_create() override;
  void on_destroy() override;
  void on_press() override;
  void on_release() override;
  void on_release_anywhere() override;
  void draw() override;

  const NoticeLook& look() const { return look_; }
  // The text's look: legible on a phone (em 45.5 design units).
  static eng::TextStyle text_style(const NoticeLook& look);

 private:
  Game& g_;
  NoticeLook look_;
  TouchTracker touch_;
  bool closing_ = false;  // closed by a press: waits, hidden, for that touch to end
  int rulesup_before_ = 0;
};

// The notices' texts.
inline constexpr const char* kSaveSuccessfulText = "Save Successful";
inline constexpr const char* kSaveFailedText = "Save Failed, Can't write to disk";
inline constexpr const char* kNothingToSaveText = "Nothing to save: the match is over";
inline constexpr const char* kNoSavedGameText =
    "Cannot Locate \r\nSaved Game \r\non Local Disk\r\n\r\n\r\n\r\nClick to close";

// Shows a notice in the middle of the visible area.
Notice& show_notice(Game& g, NoticeLook look);
