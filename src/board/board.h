#pragma once
// The board's grids and owner codes, and where its cells' centres lie.
#include "base/grid.h"

// Owner codes of owners. The sums of two to five codes tell the mix of
// owners of a window exactly; 30 stands for a cell off the board.
inline constexpr int kOwnerPlayer = -1;
inline constexpr int kOwnerComputer = 1;
inline constexpr int kOwnerEmpty = 20;
inline constexpr int kOwnerOffBoard = 30;
inline constexpr int kOwnerUnknown = 100;
inline constexpr char kEmptyCell = '*';

struct Board {
  int cells_per_side = 9;  // 5 to 15
  double cell_size = 120;  // 1080 / cells_per_side, in design units
  Grid<char> letters;      // '*' empty, 'A'-'Z' the player's, 'a'-'z' the computer's
  Grid<int> owners;        // owner codes
};

// Builds fresh grids of size ns x ns filled with their initial values and sets cell_size.
void reset_board(Board& b, int ns);

// Where the board lies on the screen: the left and top edges of cell (0, 0)
// and the size of a cell. Words are recorded with the centres of their letters.
struct CellCentres {
  double left = 0, top = 0, size = 120;
  double x(int c) const { return c * size + left + 0.5 * size; }
  double y(int r) const { return r * size + top + 0.5 * size; }
};

bool board_full(const Board& b);
bool on_board(const Board& b, int c, int r);

// Placing a tile: the player's letter in upper case with code -1, the
// computer's in lower case with code 1.
void place_player_tile(Board& b, int c, int r, char letter);
void place_computer_tile(Board& b, int c, int r, char letter);
