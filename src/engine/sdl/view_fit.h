#pragma once
// Where the view goes in a window of any shape: as large as fits, its shape
// kept, centred, with bars on the two sides (or above and below) that it leaves.

namespace eng {

struct ViewFit {
  double x = 0, y = 0;  // the view's top-left corner in the window
  double scale = 1;     // window units per design unit
  double w = 0, h = 0;  // the view's size in the window
};

// A view without a height (0) fills the window's width from the top.
inline ViewFit fit_view(double window_w, double window_h, double view_w, double view_h) {
  ViewFit f;
  if (window_w <= 0 || window_h <= 0 || view_w <= 0) return f;
  f.scale = window_w / view_w;
  if (view_h > 0 && view_h * f.scale > window_h) f.scale = window_h / view_h;
  f.w = view_w * f.scale;
  f.h = view_h > 0 ? view_h * f.scale : window_h;
  f.x = (window_w - f.w) / 2;
  f.y = view_h > 0 ? (window_h - f.h) / 2 : 0;
  return f;
}

// The game's shape is portrait: a display is used at most 3 wide to 4 high
// (the tablet profile's shape), so a landscape window gets a portrait game
// with bars beside it instead of a board that does not fit.
inline void portrait_area(int& w, int& h) {
  if (w * 4 > h * 3) w = h * 3 / 4;
}

}  // namespace eng
