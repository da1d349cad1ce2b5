#include "startup/board_geometry.h"

#include <cmath>

CellCentres cell_centres(const Board& b, const Display& d) { return {d.board_left, d.board_top, b.cell_size}; }

double cell_center_x(const Board& b, const Display& d, int c) { return cell_centres(b, d).x(c); }
double cell_center_y(const Board& b, const Display& d, int r) { return cell_centres(b, d).y(r); }

namespace {
// floor(v + 0.5): a point on the line between two cells goes to the right or
// lower one, so every cell owns its left and top edges and the board's own
// left and top edges map onto it.
int nearest(double v) { return static_cast<int>(std::floor(v + 0.5)); }
}  // namespace

int cell_column_at(const Board& b, const Display& d, double x) {
  return nearest((x - d.board_left - 0.5 * b.cell_size) / b.cell_size);
}
int cell_row_at(const Board& b, const Display& d, double y) {
  return nearest((y - d.board_top - 0.5 * b.cell_size) / b.cell_size);
}
