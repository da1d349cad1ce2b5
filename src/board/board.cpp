/*
 * Resets the board and puts tiles on it, writing letters and owners together so that both grids
 * agree about a cell.
 */
#include "board/board.h"

#include <algorithm>
#include <cctype>
#include <cmath>

void reset_board(Board& b, int ns) {
  b.cells_per_side = ns;
  // Real division keeps the fraction: 9 cells give 120, 7 give about 154.29.
  b.cell_size = 1080.0 / ns;  // the board always spans the full design width
  b.letters = Grid<char>(ns, ns, kEmptyCell);
  b.owners = Grid<int>(ns, ns, kOwnerEmpty);
}

// Reads letters alone, so a cell counts as free only while it holds kEmptyCell.
bool board_full(const Board& b) {
  const auto& cells = b.letters.cells();
  return std::find(cells.begin(), cells.end(), kEmptyCell) == cells.end();
}

bool on_board(const Board& b, int c, int r) { return c >= 0 && r >= 0 && c < b.cells_per_side && r < b.cells_per_side; }

void place_player_tile(Board& b, int c, int r, char letter) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  b.letters(c, r) = upper;
  b.owners(c, r) = kOwnerPlayer;
}

void place_computer_tile(Board& b, int c, int r, char letter) {
  b.letters(c, r) = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  b.owners(c, r) = kOwnerComputer;
}
