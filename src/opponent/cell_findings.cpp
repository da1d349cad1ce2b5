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
  std::array<int, 10> prefix{};  // prefix[k]: sum of the codes of cells 0..k-1
  std::array<std::uint32_t, 9> raw{}, low{};
  std::array<char, 9> letters{};
  unsigned uncoded = 0;  // bit k: cell k holds a letter no code can hold
};

LineCells gather_line(const PaddedBoard& b, int centre, int line) {
  LineCells out;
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
      if (out.raw[i] == kNoCode || out.low[i] == kNoCode) out.uncoded |= 1u << k;
    }
    out.prefix[i + 1] = sum;
  }
  return out;
}

// The cell's owner code and letter in each pass, with their symbols.
struct Passes {
  std::array<int, 3> own;
  std::array<char, 3> letter;
  std::array<std::uint32_t, 3> raw, low;
  bool uncoded;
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

template <int L>
void push(CellFindings& out, std::size_t pass, const RatingEvent& e) {
  out.events[pass][static_cast<std::size_t>(out.count[pass]++)] = e;
}

// A window whose keys need the string lookups: each pass spells it out.
template <int L>
void try_window_spelled(const RatingView& v, const LineCells& cells, const Passes& passes, int start, int others,
                        int line, CellFindings& out) {
  for (std::size_t p = 0; p < 3; ++p) {
    const int sum = others + passes.own[p];
    if (!tested_sum<L>(sum)) continue;
    char letters[L];
    for (int i = 0; i < L; ++i) letters[i] = cells.letters[static_cast<std::size_t>(start + i)];
    letters[4 - start] = passes.letter[p];
    RatingEvent e;
    if (window_event<L>(v, sum, letters, line, e)) push<L>(out, p, e);
  }
}

template <int L>
inline void try_window(const RatingView& v, const LineCells& cells, const Passes& passes, int offset, int line,
                       CellFindings& out) {
  const int start = 4 + offset;
  const int others = cells.prefix[static_cast<std::size_t>(start + L)] - cells.prefix[static_cast<std::size_t>(start)];
  const int empty_sum = others + passes.own[0];
  const int face_sum = others + kOwnerComputer;  // both faces: the cell is the computer's
  if (!tested_sum<L>(empty_sum) && !tested_sum<L>(face_sum)) return;
  const unsigned window_bits = ((1u << L) - 1) << start;
  if ((cells.uncoded & window_bits) != 0 || passes.uncoded) {
    try_window_spelled<L>(v, cells, passes, start, others, line, out);
    return;
  }
  // The cell's place in the packed keys.
  const int j = 4 - start;
  const int forward_shift = 5 * (L - 1 - j), backward_shift = 5 * j;

  auto pattern = [&](std::size_t pass, int sum) {
    RatingEvent e;
    e.line = static_cast<std::uint8_t>(line);
    double value;
    if (sum == (L - 1) * kOwnerComputer + kOwnerEmpty) {
      std::uint32_t forward, backward;
      pack_others<L>(cells.raw, start, forward, backward);
      if (!v.own[L]->find_code(forward | (passes.raw[pass] << forward_shift), value)) return;
      e.kind = RatingEvent::kOwnPattern;
      e.value = computer_pattern_weight(L, value);
    } else if (sum == (L - 1) * kOwnerPlayer + kOwnerEmpty) {
      std::uint32_t forward, backward;
      pack_others<L>(cells.low, start, forward, backward);
      if (!v.player[L]->find_code(forward | (passes.low[pass] << forward_shift), value)) return;
      e.kind = RatingEvent::kPlayerPattern;
      e.value = player_pattern_weight(L, value);
    } else {
      return;
    }
    push<L>(out, pass, e);
  };

  auto word = [&](std::size_t pass) {
    std::uint32_t forward, backward;
    pack_others<L>(cells.low, start, forward, backward);
    const WordSet& set = *v.words[L];
    const bool listed_forward = set.contains_code(forward | (passes.low[pass] << forward_shift));
    const bool listed_backward = set.contains_code(backward | (passes.low[pass] << backward_shift));
    if (!listed_forward && !listed_backward) return;
    RatingEvent e;
    e.line = static_cast<std::uint8_t>(line);
    e.kind = RatingEvent::kWord;
    e.readings = static_cast<std::uint8_t>((listed_forward ? 1 : 0) | (listed_backward ? 2 : 0));
    e.value = word_points(L);
    push<L>(out, pass, e);
  };

  auto one_pass = [&](std::size_t pass, int sum) {
    if (sum == L * kOwnerComputer) word(pass);
    else pattern(pass, sum);
  };
  if (tested_sum<L>(empty_sum)) one_pass(CellFindings::kEmptyPass, empty_sum);
  if (tested_sum<L>(face_sum)) {
    one_pass(CellFindings::kFace1Pass, face_sum);
    one_pass(CellFindings::kFace2Pass, face_sum);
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
  passes.uncoded = false;
  for (std::size_t p = 0; p < 3; ++p) {
    passes.raw[p] = kSymbols.raw[static_cast<unsigned char>(passes.letter[p])];
    passes.low[p] = kSymbols.lower[static_cast<unsigned char>(passes.letter[p])];
    if (passes.raw[p] == kNoCode || passes.low[p] == kNoCode) passes.uncoded = true;
  }
  std::array<LineCells, 4> lines;
  for (int line = 0; line < 4; ++line) lines[static_cast<std::size_t>(line)] = gather_line(board, centre, line);

  walk_windows(x, y, v.two_letter, [&](const Window& w) {
    const LineCells& cells = lines[static_cast<std::size_t>(w.line)];
    switch (w.length) {
      case 2: try_window<2>(v, cells, passes, w.offset, 4, out); break;
      case 3: try_window<3>(v, cells, passes, w.offset, w.line, out); break;
      case 4: try_window<4>(v, cells, passes, w.offset, w.line, out); break;
      default: try_window<5>(v, cells, passes, w.offset, w.line, out); break;
    }
  });
}
