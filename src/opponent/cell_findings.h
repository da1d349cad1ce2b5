#pragma once
// The additions of the three passes over one empty cell (the cell left empty,
// then holding face 1, then face 2), found in one walk over its windows: the
// three passes differ only in the cell's own letter and owner code, so each
// window's other cells are read once and tried with each of the three.
#include <array>
#include <cstdint>

#include "opponent/rating_events.h"

// The trial board and its owners with a margin of four off-board cells on
// every side, so that the cells of any window through a board cell can be
// read without a bounds test.
class PaddedBoard {
 public:
  static constexpr int kMargin = 4;
  static constexpr int kMaxSide = 15 + 2 * kMargin;

  // Copies the view's letters and owners; false if the board is too large.
  bool fill(const RatingView& v);
  void set_owner(int c, int r, int code) { owners_[index(c, r)] = code; }

  int index(int c, int r) const { return (c + kMargin) * stride_ + (r + kMargin); }
  int stride() const { return stride_; }
  int owner_at(int i) const { return owners_[static_cast<std::size_t>(i)]; }
  char letter_at(int i) const { return letters_[static_cast<std::size_t>(i)]; }

 private:
  int stride_ = 0;
  std::array<int, kMaxSide * kMaxSide> owners_{};
  std::array<char, kMaxSide * kMaxSide> letters_{};
};

struct CellFindings {
  static constexpr int kEmptyPass = 0, kFrontPass = 1, kBackPass = 2;
  static constexpr int kMaxWindows = 56;  // at most one event per window and pass
  std::array<std::array<RatingEvent, kMaxWindows>, 3> events;
  std::array<int, 3> count{};
};

// Fills `out` for cell (x, y), in the window walk's order.
void find_cell_events(const RatingView& v, const PaddedBoard& board, int x, int y, char face1, char face2,
                      CellFindings& out);

// Adds one pass's events to the accumulators, in the order they were found.
inline void replay_pass(AiState& ai, const CellFindings& f, int pass) {
  const auto& events = f.events[static_cast<std::size_t>(pass)];
  for (int i = 0; i < f.count[static_cast<std::size_t>(pass)]; ++i) apply_event(ai, events[static_cast<std::size_t>(i)]);
}
