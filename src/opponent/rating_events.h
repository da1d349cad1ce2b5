#pragma once
// What one window adds to the computer's rating of a cell. A window of L
// cells is told apart by the sum of its owner codes: all the computer's (a
// finished word, read both ways), the computer's but for one empty cell (its
// own unfinished word) or the player's but for one empty cell (the player's
// unfinished word). Every other sum, a window reaching off the board included,
// adds nothing.
//
// Keys are packed into codes as they are read (see key_code()), so no string
// is built on this path; a letter without a code falls back to the string
// lookups, which give the same answers.
#include <array>
#include <cstdint>
#include <string_view>

#include "board/board.h"
#include "lexicon/lexicon.h"
#include "opponent/ai_state.h"
#include "scoring/move_record.h"

struct ComputerTurn;

// The board, owners and tables one move's rating reads, gathered once.
struct RatingView {
  int ns = 0;
  const char* letters = nullptr;  // the trial letters, column-major like every grid
  const int* owners = nullptr;    // owners
  bool two_letter = false;
  // By word length, 2 to 5: the tables of the computer's level for its own
  // words and patterns, and the full tables for the player's at every level.
  std::array<const WordSet*, 6> words{};
  std::array<const ThreatTable*, 6> own{};
  std::array<const ThreatTable*, 6> player{};
};
RatingView make_rating_view(const ComputerTurn& turn);

struct WindowCell;
// Adds what one window of 2 to 5 cells (in reading order) adds to the
// accumulators, `line` being its line's tally (4 for none).
void examine_window(const RatingView& v, AiState& ai, const WindowCell* cells, int length, int line);

// The letter a window cell off the board reads as: no table holds it.
inline constexpr char kOffBoardLetter = '#';

// One window's addition to the accumulators.
struct RatingEvent {
  enum Kind : std::uint8_t { kWord, kOwnPattern, kPlayerPattern };
  Kind kind = kWord;
  std::uint8_t line = 0;      // 0..3, or 4 for a two-cell window (no line tally)
  std::uint8_t readings = 0;  // kWord: bit 0 the reading order is listed, bit 1 the reverse
  double value = 0;           // the word's points, or the pattern's weight
};

// Weights of an unfinished word of length L with threat value v. The
// player's two-letter words weigh three times the computer's.
inline double computer_pattern_weight(int L, double v) {
  switch (L) {
    case 2: return v / 100;
    case 3: return v / 100 * 3;
    case 4: return (v + 10) / 100 * 9;
    default: return (v + 20) / 100 * 27;
  }
}
inline double player_pattern_weight(int L, double v) {
  switch (L) {
    case 2: return v / 100 * 3;
    case 3: return v / 100 * 3;
    case 4: return (v + 25) / 100 * 9;
    default: return (v + 50) / 100 * 27;
  }
}

inline void apply_event(AiState& ai, const RatingEvent& e) {
  switch (e.kind) {
    case RatingEvent::kWord:
      if (e.readings & 1) ai.face_points += e.value;
      if (e.readings & 2) ai.face_points += e.value;
      break;
    case RatingEvent::kOwnPattern:
      ai.current_line = e.line;
      ai.own_threat += e.value;
      if (e.line < 4) ai.own_threat_by_line[e.line] += e.value;
      if (ai.in_empty_pass) ai.own_threat_when_empty += e.value;
      break;
    case RatingEvent::kPlayerPattern:
      ai.player_threat += e.value;
      break;
  }
}

// The three owner sums that matter for a window of L cells.
template <int L>
constexpr bool tested_sum(int sum) {
  return sum == L * kOwnerComputer || sum == (L - 1) * kOwnerComputer + kOwnerEmpty ||
         sum == (L - 1) * kOwnerPlayer + kOwnerEmpty;
}

namespace rating_detail {

// Letter -> key symbol as read and lower-cased; kNoCode for a character no
// code can hold.
struct SymbolTables {
  std::array<std::uint32_t, 256> raw{}, lower{};
};
constexpr char lower_letter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr SymbolTables make_symbol_tables() {
  SymbolTables t;
  for (int i = 0; i < 256; ++i) {
    const char c = static_cast<char>(i);
    t.raw[static_cast<std::size_t>(i)] = symbol_code(c);
    t.lower[static_cast<std::size_t>(i)] = symbol_code(lower_letter(c));
  }
  return t;
}
inline constexpr SymbolTables kSymbols = make_symbol_tables();

// The key of L letters in reading order and in reverse; false when a letter has no code.
template <int L>
bool pack(const std::array<std::uint32_t, 256>& sym, const char* letters, std::uint32_t& forward,
          std::uint32_t& backward) {
  forward = 0;
  backward = 0;
  for (int i = 0; i < L; ++i) {
    const std::uint32_t c = sym[static_cast<unsigned char>(letters[i])];
    if (c == kNoCode) return false;
    forward = (forward << 5) | c;
    backward |= c << (5 * i);
  }
  return true;
}

template <int L>
std::string_view spell(const char* letters, bool lower, bool reversed, std::array<char, L>& buf) {
  for (int i = 0; i < L; ++i) {
    const char c = letters[reversed ? L - 1 - i : i];
    buf[static_cast<std::size_t>(i)] = lower ? lower_letter(c) : c;
  }
  return {buf.data(), buf.size()};
}

template <int L>
bool find_pattern(const ThreatTable& table, const char* letters, bool lower, double& value) {
  std::uint32_t forward, backward;
  if (pack<L>(lower ? kSymbols.lower : kSymbols.raw, letters, forward, backward))
    return table.find_code(forward, value);
  std::array<char, L> buf;
  const auto found = table.find(spell<L>(letters, lower, false, buf));
  if (found) value = *found;
  return found.has_value();
}

}  // namespace rating_detail

// The event of a window of L cells with owner sum `sum` and letters (L, in
// reading order, as the trial board holds them); false when it adds nothing.
template <int L>
bool window_event(const RatingView& v, int sum, const char* letters, int line, RatingEvent& e) {
  using namespace rating_detail;
  e.line = static_cast<std::uint8_t>(line);
  if (sum == L * kOwnerComputer) {
    // The computer's finished word, lower-cased, in both reading directions.
    const WordSet& set = *v.words[L];
    std::uint32_t forward, backward;
    bool listed_forward, listed_backward;
    if (pack<L>(kSymbols.lower, letters, forward, backward)) {
      listed_forward = set.contains_code(forward);
      listed_backward = set.contains_code(backward);
    } else {
      std::array<char, L> buf;
      listed_forward = set.contains(spell<L>(letters, true, false, buf));
      listed_backward = set.contains(spell<L>(letters, true, true, buf));
    }
    if (!listed_forward && !listed_backward) return false;
    e.kind = RatingEvent::kWord;
    e.readings = static_cast<std::uint8_t>((listed_forward ? 1 : 0) | (listed_backward ? 2 : 0));
    e.value = word_points(L);
    return true;
  }
  if (sum == (L - 1) * kOwnerComputer + kOwnerEmpty) {
    // The computer's unfinished word, in reading order only, as it lies.
    double value;
    if (!find_pattern<L>(*v.own[L], letters, false, value)) return false;
    e.kind = RatingEvent::kOwnPattern;
    e.value = computer_pattern_weight(L, value);
    return true;
  }
  if (sum == (L - 1) * kOwnerPlayer + kOwnerEmpty) {
    // The player's unfinished word, lower-cased.
    double value;
    if (!find_pattern<L>(*v.player[L], letters, true, value)) return false;
    e.kind = RatingEvent::kPlayerPattern;
    e.value = player_pattern_weight(L, value);
    return true;
  }
  return false;
}
