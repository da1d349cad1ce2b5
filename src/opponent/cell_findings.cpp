#include "opponent/cell_findings.h"

#include "scoring/windows.h"

bool PaddedBoard::fill(const RatingView& v) {
  if (v.ns > kMaxSide - 2 * kMargin) return false;
  stride_ = v.ns + 2 * kMargin;
  owners_.fill(kOwnerOffBoard);
  letters_.fill(kOffBoardLetter);
  for (int c = 0; c < v.ns; ++c)
    for (int r = 0; r < v.ns; ++r) {
      owners_[static_cast<std::size_t>(index(c, r))] = v.owners[c * v.ns + r];
      letters_[static_cast<std::size_t>(index(c, r))] = v.letters[c * v.ns + r];
    }
  return true;
}

namespace {

using rating_detail::kSymbols;

// The cells of one line from four steps before the cell to four after it,
// with the cell itself (index 4) counted as code 0 and symbol 0: each pass
// puts in its own.
struct LineCells {
  std::array<int, 10> prefix;  // prefix[k]: sum of the codes of cells 0..k-1
  std::array<std::uint32_t, 9> raw, low;
  std::array<char, 9> letters;
  // Bit k: cell k's letter has no code as read / lower-cased (the player's
  // upper-case letters have codes only lower-cased).
  unsigned uncoded_raw, uncoded_low;
};

void gather_line(const PaddedBoard& b, int centre, int line, LineCells& out) {
  out.uncoded_raw = out.uncoded_low = 0;
  out.prefix[0] = 0;
  out.raw[4] = out.low[4] = 0;
  const int dx = kLineSteps[static_cast<std::size_t>(line)][0];
  const int dy = kLineSteps[static_cast<std::size_t>(line)][1];
  const int step = dx * b.stride() + dy;
  int sum = 0;
  for (int k = 0; k < 9; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    const int at = centre + (k - 4) * step;
    const char letter = b.letter_at(at);
    out.letters[i] = letter;
    if (k != 4) {
      sum += b.owner_at(at);
      out.raw[i] = kSymbols.raw[static_cast<unsigned char>(letter)];
      out.low[i] = kSymbols.lower[static_cast<unsigned char>(letter)];
      if (out.raw[i] == kNoCode) out.uncoded_raw |= 1u << k;
      if (out.low[i] == kNoCode) out.uncoded_low |= 1u << k;
    }
    out.prefix[i + 1] = sum;
  }
}

// The windows of a cell in the walk's order, as (line, length, offset): taken
// once from the walk itself, so that the order stays the walk's, and then
// run through without building each window's cells again.
struct WalkStep {
  std::uint8_t line, length;
  std::int8_t offset;
};
struct WalkOrder {
  std::array<WalkStep, CellFindings::kMaxWindows> steps{};
  int count = 0;
};
WalkOrder take_walk_order(bool two_letter) {
  WalkOrder order;
  walk_windows(7, 7, two_letter, [&](const Window& w) {
    if (order.count == CellFindings::kMaxWindows) return;  // more than a cell has: not expected
    order.steps[static_cast<std::size_t>(order.count++)] = {static_cast<std::uint8_t>(w.line),
                                                            static_cast<std::uint8_t>(w.length),
                                                            static_cast<std::int8_t>(w.offset)};
  });
  return order;
}
const WalkOrder& walk_order(bool two_letter) {
  static const WalkOrder with_two = take_walk_order(true), without_two = take_walk_order(false);
  return two_letter ? with_two : without_two;
}

// The cell's owner code and letter in each pass, with their symbols.
struct Passes {
  std::array<int, 3> own;
  std::array<char, 3> letter;
  std::array<std::uint32_t, 3> raw, low;
};

// Key codes of a window's other cells in reading order and in reverse, with
// the cell's own place left 0.
template <int L>
void pack_others(const std::array<std::uint32_t, 9>& sym, int start, std::uint32_t& forward, std::uint32_t& backward) {
  forward = 0;
  backward = 0;
  for (int i = 0; i < L; ++i) {
    const std::uint32_t c = sym[static_cast<std::size_t>(start + i)];
    forward = (forward << 5) | c;
    backward |= c << (5 * i);
  }
}

void push(CellFindings& out, std::size_t pass, const RatingEvent& e) {
  out.events[pass][static_cast<std::size_t>(out.count[pass]++)] = e;
}

// One window of L cells through the cell, as the three passes see it.
template <int L>
struct WindowAt {
  const RatingView& v;
  const LineCells& cells;
  const Passes& passes;
  int start;  // the window's first cell in the line's nine
  int line;
  CellFindings& out;

  // The window's key codes in reading order and in reverse with the cell's
  // letter of this pass in its place, as read or lower-cased; false when a
  // letter has no code.
  [[gnu::always_inline]] bool keys(bool lower, std::size_t pass, std::uint32_t& forward,
                                   std::uint32_t& backward) const {
    const std::uint32_t own = lower ? passes.low[pass] : passes.raw[pass];
    const unsigned uncoded = lower ? cells.uncoded_low : cells.uncoded_raw;
    if ((uncoded & (((1u << L) - 1) << start)) != 0 || own == kNoCode) return false;
    pack_others<L>(lower ? cells.low : cells.raw, start, forward, backward);
    const int j = 4 - start;  // the cell's place in the window
    forward |= own << (5 * (L - 1 - j));
    backward |= own << (5 * j);
    return true;
  }
};

// A window whose key in this pass needs the string lookups: spelled out.
template <int L>
void spelled_pass(const WindowAt<L>& w, std::size_t pass, int sum) {
  char letters[L];
  for (int i = 0; i < L; ++i) letters[i] = w.cells.letters[static_cast<std::size_t>(w.start + i)];
  letters[4 - w.start] = w.passes.letter[pass];
  RatingEvent e;
  if (window_event<L>(w.v, sum, letters, w.line, e)) push(w.out, pass, e);
}

// What the window adds in one pass, whose owner sum is `sum`.
template <int L>
[[gnu::always_inline]] inline void try_pass(const WindowAt<L>& w, std::size_t pass, int sum) {
  RatingEvent e;
  e.line = static_cast<std::uint8_t>(w.line);
  double value;
  std::uint32_t forward, backward;
  if (sum == L * kOwnerComputer) {
    // The computer's finished word, both ways.
    if (!w.keys(true, pass, forward, backward)) return spelled_pass<L>(w, pass, sum);
    const WordSet& set = *w.v.words[L];
    const bool listed_forward = set.contains_code(forward), listed_backward = set.contains_code(backward);
    if (!listed_forward && !listed_backward) return;
    e.kind = RatingEvent::kWord;
    e.readings = static_cast<std::uint8_t>((listed_forward ? 1 : 0) | (listed_backward ? 2 : 0));
    e.value = word_points(L);
  } else if (sum == (L - 1) * kOwnerComputer + kOwnerEmpty) {
    // The computer's unfinished word, as it lies.
    if (!w.keys(false, pass, forward, backward)) return spelled_pass<L>(w, pass, sum);
    if (!w.v.own[L]->find_code(forward, value)) return;
    e.kind = RatingEvent::kOwnPattern;
    e.value = computer_pattern_weight(L, value);
  } else if (sum == (L - 1) * kOwnerPlayer + kOwnerEmpty) {
    // The player's unfinished word, lower-cased.
    if (!w.keys(true, pass, forward, backward)) return spelled_pass<L>(w, pass, sum);
    if (!w.v.player[L]->find_code(forward, value)) return;
    e.kind = RatingEvent::kPlayerPattern;
    e.value = player_pattern_weight(L, value);
  } else {
    return;
  }
  push(w.out, pass, e);
}

template <int L>
[[gnu::always_inline]] inline void try_window(const RatingView& v, const LineCells& cells, const Passes& passes,
                                              int offset, int line, CellFindings& out) {
  const int start = 4 + offset;
  const int others = cells.prefix[static_cast<std::size_t>(start + L)] - cells.prefix[static_cast<std::size_t>(start)];
  const int empty_sum = others + passes.own[0];
  const int face_sum = others + kOwnerComputer;  // both faces: the cell is the computer's
  const bool empty_tested = tested_sum<L>(empty_sum), face_tested = tested_sum<L>(face_sum);
  if (!empty_tested && !face_tested) return;
  const WindowAt<L> w{v, cells, passes, start, line, out};
  if (empty_tested) try_pass<L>(w, CellFindings::kEmptyPass, empty_sum);
  if (face_tested) {
    try_pass<L>(w, CellFindings::kFrontPass, face_sum);
    try_pass<L>(w, CellFindings::kBackPass, face_sum);
  }
}

}  // namespace

void find_cell_events(const RatingView& v, const PaddedBoard& board, int x, int y, char face1, char face2,
                      CellFindings& out) {
  out.count = {0, 0, 0};
  const int centre = board.index(x, y);
  Passes passes;
  passes.own = {board.owner_at(centre), kOwnerComputer, kOwnerComputer};
  passes.letter = {board.letter_at(centre), face1, face2};
  for (std::size_t p = 0; p < 3; ++p) {
    passes.raw[p] = kSymbols.raw[static_cast<unsigned char>(passes.letter[p])];
    passes.low[p] = kSymbols.lower[static_cast<unsigned char>(passes.letter[p])];
  }
  std::array<LineCells, 4> lines;
  for (int line = 0; line < 4; ++line) gather_line(board, centre, line, lines[static_cast<std::size_t>(line)]);

  const WalkOrder& order = walk_order(v.two_letter);
  for (int i = 0; i < order.count; ++i) {
    const WalkStep w = order.steps[static_cast<std::size_t>(i)];
    const LineCells& cells = lines[w.line];
    switch (w.length) {
      case 2: try_window<2>(v, cells, passes, w.offset, 4, out); break;
      case 3: try_window<3>(v, cells, passes, w.offset, w.line, out); break;
      case 4: try_window<4>(v, cells, passes, w.offset, w.line, out); break;
      default: try_window<5>(v, cells, passes, w.offset, w.line, out); break;
    }
  }
}
