#pragma once
// Whether a release ends a touch that began on the same element: a control
// acts only on a touch pressed and released on it, so that a drag let go over
// it, or a touch that began on an overlay in front (the press goes to the
// topmost element only), does not work it.
#include <utility>

class TouchTracker {
 public:
  void pressed() { pressed_ = true; }
  // True for the release of a touch that was pressed here.
  bool released() { return std::exchange(pressed_, false); }
  void released_anywhere() { pressed_ = false; }

 private:
  bool pressed_ = false;
};
