/*
 * Draws a translucent fill with four solid edge bars around a cell's centre. place() sets that
 * centre from the column and row, so it must run before the first draw and again whenever the
 * target cell changes.
 */
#include "board/ui/landing_mark.h"

#include <algorithm>

#include "board/board.h"
#include "screen/depths.h"
#include "screen/game.h"
#include "startup/board_geometry.h"

namespace {
// Light and green, unlike the keyboard's orange frame and the tiles of either side.
constexpr eng::Colour kMarkFill = eng::bgr(120, 230, 140);
constexpr eng::Colour kMarkEdge = eng::kWhite;
}  // namespace

LandingMark::LandingMark(Game& g) : g_(g) {
  kind = "landing mark";
  depth = depth::kLandingMark;
}

void LandingMark::place(int c, int r) {
  c_ = c;
  r_ = r;
  x = cell_center_x(g_.state.position.board, g_.state.display, c);
  y = cell_center_y(g_.state.position.board, g_.state.display, r);
}

void LandingMark::draw() {
  const double half = g_.state.position.board.cell_size / 2;
  // A cell of 120 gives 60 / 8 = 7.5; below a cell size of 80 the floor of 5 applies.
  const double line = std::max(5.0, half / 8);
  eng::Engine& e = engine();
  e.draw_rectangle(x - half, y - half, x + half, y + half, kMarkFill, 0.55);
  e.draw_rectangle(x - half, y - half, x + half, y - half + line, kMarkEdge);
  e.draw_rectangle(x - half, y + half - line, x + half, y + half, kMarkEdge);
  // The side bars stop short of the top and bottom ones, so the corners are painted once.
  e.draw_rectangle(x - half, y - half + line, x - half + line, y + half - line, kMarkEdge);
  e.draw_rectangle(x + half - line, y - half + line, x + half, y + half - line, kMarkEdge);
}
