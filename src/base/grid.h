/*
 * Keeps a fixed-size table in one flat vector, column after column, and maps every (column, row)
 * pair to it through a single index formula.
 */
#pragma once
// A rectangular grid indexed column first, then row, as every board grid is.
#include <algorithm>
#include <vector>

template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int columns, int rows, T fill) : cols_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns) * rows, fill) {}

  int columns() const { return cols_; }
  int rows() const { return rows_; }
  bool contains(int c, int r) const { return c >= 0 && r >= 0 && c < cols_ && r < rows_; }

  // With 9 rows, (2, 3) is entry 2 * 9 + 3 = 21. Nothing is checked: row 9 would land in the next
  // column.
  T& at(int c, int r) { return cells_[static_cast<std::size_t>(c) * rows_ + r]; }
  const T& at(int c, int r) const { return cells_[static_cast<std::size_t>(c) * rows_ + r]; }
  T& operator()(int c, int r) { return at(c, r); }
  const T& operator()(int c, int r) const { return at(c, r); }

  void fill(T value) { std::fill(cells_.begin(), cells_.end(), value); }
  const std::vector<T>& cells() const { return cells_; }
  bool operator==(const Grid&) const = default;

 private:
  int cols_ = 0, rows_ = 0;
  std::vector<T> cells_;
};
