#pragma once
// The room a display gives below the board. The game screen is laid out for a
// visible area 1920 units tall; a taller phone (19.5 : 9 is 2340 units) has
// that much more below the board, which the word lists and the tile in hand
// spread into, so that no wide empty band is left at the bottom. A tablet's
// area is shorter than the layout, so the tile in hand shrinks to stay on screen.
#include <algorithm>

#include "startup/display.h"

// The visible height beyond the 1920 units the layout is made for (0 on most phones and the tablet).
inline double room_beyond_layout(const Display& d) { return std::max(0.0, d.hypoheight - d.h); }

// How far below the board's lower edge the word lists' headings hang.
inline double word_lists_below_board(const Display& d) { return 10 + 0.3 * room_beyond_layout(d); }

// Texts and the tile in hand keep at least this far inside the screen's edges.
inline constexpr double kScreenEdgeMargin = 24;
