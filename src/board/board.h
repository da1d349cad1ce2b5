#pragma once
// The board's grids, owner codes and cell geometry.
#include "base/grid.h"
#include "startup/display.h"

// Owner codes of case_board. The sums of two to five codes tell the mix of
// owners of a window exactly; 30 stands for a cell off the board.
inline constexpr int kOwnerPlayer = -1;
inline constexpr int kOwnerComputer = 1;
inline constexpr int kOwnerEmpty = 20;
inline constexpr int kOwnerOffBoard = 30;
inline constexpr int kOwnerUnknown = 100;
inline constexpr char kEmptyCell = '*';

struct Board {
  int ns = 9;                 // cells per side, 5 to 15
  double squaresize = 120;    // 1080 / ns
  Grid<char> board;           // '*' empty, 'A'-'Z' the player's, 'a'-'z' the computer's
  Grid<int> case_board;       // owner codes
  Grid<char> comp_check_board;
  Grid<double> total_AI_board_1, total_AI_board_2;
  Grid<double> double_AI_board;  // 2ns x 2ns: face 1 at (c, r), face 2 at (c, r + ns)
  Grid<double> comp_score_board_1, comp_score_board_2;
  Grid<double> comp_threat_board1, comp_threat_board2;
  Grid<double> player_threat_board, empty_value_board;
};

// Builds fresh grids of size ns x ns filled with their initial values and sets squaresize.
void reset_board(Board& b, int ns);
// Sets every cell of the computer's rating grids to 0.
void clear_rating_grids(Board& b);

// Centre of cell (c, r) on the screen.
double cell_center_x(const Board& b, const Display& d, int c);
double cell_center_y(const Board& b, const Display& d, int r);
// Cell under a screen point; may lie off the board for a point on or past the edge.
int cell_column_at(const Board& b, const Display& d, double x);
int cell_row_at(const Board& b, const Display& d, double y);

bool board_full(const Board& b);
bool on_board(const Board& b, int c, int r);

// Placing a tile: the player's letter in upper case with code -1 (also into
// comp_check_board); the computer's in lower case with code 1, then
// comp_check_board refreshed from board.
void place_player_tile(Board& b, int c, int r, char letter);
void place_computer_tile(Board& b, int c, int r, char letter);
