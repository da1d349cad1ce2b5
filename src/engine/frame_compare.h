#pragma once
// Whether a new frame would look like the one on screen, so that the window
// need not draw and show it again.
#include "engine/draw_list.h"

namespace eng {

// True when `next` draws the same things as `shown` and nothing moved, grew
// or turned by more than `tolerance` design units, nor changed its opacity
// by a visible step.
bool looks_the_same(const DrawList& shown, const DrawList& next, double tolerance);

// Decides frame by frame which frames a window shows. A frame that looks like
// the one on screen (within the tolerance, a fraction of a pixel) is not
// shown; since it is compared with the frame last shown, a slow drift is
// shown once it has added up to a visible step. A frame that has come to
// rest (the same as the one before it) is shown exactly, so that what
// stopped a fraction of a pixel from where it was last shown lands in its
// place.
class FrameGate {
 public:
  // Whether `next` is to be drawn and shown; the caller then shows it.
  bool should_show(const DrawList& next, double tolerance);
  // The window lost what it showed (uncovered, resized, a picture replaced):
  // the next frame is shown whatever it is.
  void invalidate() { stale_ = true; }

 private:
  DrawList shown_, before_;
  bool stale_ = true;
};

}  // namespace eng
