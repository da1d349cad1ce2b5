#pragma once
// The short runs of cells (windows) through one cell, in the one order that the
// player's check, the computer's rating and the computer's scoring all share:
// for each of the four lines (horizontal, vertical, falling, rising) the three-,
// four- then five-cell windows by start offset 0, -1, ...; after all four lines,
// the two-cell windows line by line, offset 0 before -1.
//
// The walk hands every window to the caller, on the board or not, so each user
// decides what an off-board window means; window_on_board() is the usual test.
// Nothing here allocates: a window is a small array on the stack.
#include <array>

struct WindowCell {
  int c = 0, r = 0;
};

struct Window {
  int line = 0;    // 0 horizontal, 1 vertical, 2 falling diagonal, 3 rising diagonal
  int length = 0;  // 2 to 5
  int offset = 0;  // start offset, 0 to -(length - 1)
  std::array<WindowCell, 5> cells{};  // cells[0] is cell 1, in forward order
};

// Forward steps of the four lines; row 0 is the top.
inline constexpr std::array<std::array<int, 2>, 4> kLineSteps{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

inline Window make_window(int px, int py, int line, int length, int offset) {
  Window w;
  w.line = line;
  w.length = length;
  w.offset = offset;
  const int dx = kLineSteps[static_cast<std::size_t>(line)][0];
  const int dy = kLineSteps[static_cast<std::size_t>(line)][1];
  for (int i = 0; i < length; ++i)
    w.cells[static_cast<std::size_t>(i)] = {px + (offset + i) * dx, py + (offset + i) * dy};
  return w;
}

inline bool window_on_board(const Window& w, int ns) {
  for (int i = 0; i < w.length; ++i) {
    const WindowCell& k = w.cells[static_cast<std::size_t>(i)];
    if (k.c < 0 || k.r < 0 || k.c >= ns || k.r >= ns) return false;
  }
  return true;
}

// Calls on_window(const Window&) for the 48 windows of three to five cells and,
// when two_letter is set, the 8 two-cell windows; on_line_done(int line) runs
// after each line's twelve longer windows (before any two-cell window).
template <class OnWindow, class OnLineDone>
void walk_windows(int px, int py, bool two_letter, OnWindow&& on_window, OnLineDone&& on_line_done) {
  for (int line = 0; line < 4; ++line) {
    for (int length = 3; length <= 5; ++length)
      for (int offset = 0; offset > -length; --offset) on_window(make_window(px, py, line, length, offset));
    on_line_done(line);
  }
  if (!two_letter) return;
  for (int line = 0; line < 4; ++line)
    for (int offset = 0; offset > -2; --offset) on_window(make_window(px, py, line, 2, offset));
}

template <class OnWindow>
void walk_windows(int px, int py, bool two_letter, OnWindow&& on_window) {
  walk_windows(px, py, two_letter, on_window, [](int) {});
}
