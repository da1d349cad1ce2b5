#pragma once
// The board's cells on the screen: their centres and the cell under a point,
// from the board's cell size and the screen's offsets.
#include "board/board.h"
#include "startup/display.h"

// Where the board lies on this screen.
CellCentres cell_centres(const Board& b, const Display& d);
// Centre of cell (c, r) on the screen.
double cell_center_x(const Board& b, const Display& d, int c);
double cell_center_y(const Board& b, const Display& d, int r);
// Cell under a screen point; may lie off the board for a point on or past the edge.
int cell_column_at(const Board& b, const Display& d, double x);
int cell_row_at(const Board& b, const Display& d, double y);
