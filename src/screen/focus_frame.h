#pragma once
// The frame that shows where the keyboard is: the board's cursor and the
// menu's focus draw it the same way.
#include "engine/engine.h"

inline constexpr eng::Colour kFocusFrameColour = eng::bgr(255, 120, 0);  // stands out on cells, tiles and sky

// A frame `line` units thick just inside the rectangle (left, top)-(right, bottom).
inline void draw_focus_frame(eng::Engine& e, double left, double top, double right, double bottom, double line,
                             double alpha = 1) {
  e.draw_rectangle(left, top, right, top + line, kFocusFrameColour, alpha);
  e.draw_rectangle(left, bottom - line, right, bottom, kFocusFrameColour, alpha);
  e.draw_rectangle(left, top + line, left + line, bottom - line, kFocusFrameColour, alpha);
  e.draw_rectangle(right - line, top + line, right, bottom - line, kFocusFrameColour, alpha);
}
