#include "opponent/comp_rating.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "scoring/move_record.h"
#include "scoring/windows.h"
#include "startup/game_state.h"

namespace {

// Letter -> key symbol, as read (the computer's own patterns) and lower-cased
// (words, and every key that holds the player's letters). kNoCode marks a
// character no code can hold; such a key goes through the string lookups.
struct SymbolTables {
  std::array<std::uint32_t, 256> raw{}, lower{};
};
constexpr SymbolTables make_symbol_tables() {
  SymbolTables t;
  for (int i = 0; i < 256; ++i) {
    const char c = static_cast<char>(i);
    const char low = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    t.raw[static_cast<std::size_t>(i)] = symbol_code(c);
    t.lower[static_cast<std::size_t>(i)] = symbol_code(low);
  }
  return t;
}
constexpr SymbolTables kSymbols = make_symbol_tables();

char lower_letter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// What one cell's rating reads: the trial board, the owners and the tables of
// this match, gathered once so that the per-window path only follows pointers.
struct RatingView {
  int ns = 0;
  const char* letters = nullptr;  // comp_check_board, column-major like every grid
  const int* owners = nullptr;    // case_board
  bool two_letter = false;
  std::array<const WordSet*, 6> words{};       // [2..4] score_map2..4, [5] dictionary5
  std::array<const ThreatTable*, 6> own{};     // threat_map2..5
  std::array<const ThreatTable*, 6> player{};  // two_threats..five_threats
};

RatingView make_view(const GameState& s) {
  RatingView v;
  const Board& b = s.board;
  v.ns = b.ns;
  v.letters = b.comp_check_board.cells().data();
  v.owners = b.case_board.cells().data();
  v.two_letter = s.settings.score_2_letter_words == 1;
  const TableSelection& t = s.tables;
  const Lexicon& lex = s.lexicon;
  v.words = {nullptr, nullptr, t.score_map2, t.score_map3, t.score_map4, &lex.dictionary5};
  v.own = {nullptr, nullptr, t.threat_map2, t.threat_map3, t.threat_map4, t.threat_map5};
  v.player = {nullptr, nullptr, &lex.two_threats, &lex.three_threats, &lex.four_threats, &lex.five_threats};
  return v;
}

// Packs the letters of cells idx[0..L) into a key code in reading order and
// in reverse; false when a letter has no code.
template <int L>
bool pack(const std::array<std::uint32_t, 256>& sym, const char* letters, const int* idx, std::uint32_t& forward,
          std::uint32_t& backward) {
  forward = 0;
  backward = 0;
  for (int i = 0; i < L; ++i) {
    const std::uint32_t c = sym[static_cast<unsigned char>(letters[idx[i]])];
    if (c == kNoCode) return false;
    forward = (forward << 5) | c;
    backward |= c << (5 * i);
  }
  return true;
}

// The key as text, for the rare letters that have no code.
template <int L>
std::string_view spell(const char* letters, const int* idx, bool lower, bool reversed, std::array<char, L>& buf) {
  for (int i = 0; i < L; ++i) {
    const char c = letters[idx[reversed ? L - 1 - i : i]];
    buf[static_cast<std::size_t>(i)] = lower ? lower_letter(c) : c;
  }
  return {buf.data(), buf.size()};
}

template <int L>
bool find_value(const ThreatTable& table, bool coded, std::uint32_t code, const char* letters, const int* idx,
                bool lower, double& value) {
  if (coded) return table.find_code(code, value);
  std::array<char, L> buf;
  const auto found = table.find(spell<L>(letters, idx, lower, false, buf));
  if (found) value = *found;
  return found.has_value();
}

// One window of L cells: the owner sum tells the mix of owners; each of the
// three mixes that matter adds to its accumulator. A window reaching off the
// board would sum past every tested value, so it is dropped before reading.
template <int L>
void examine(const RatingView& v, AiState& ai, const Window& w) {
  int idx[L];
  int sum = 0;
  for (int i = 0; i < L; ++i) {
    const WindowCell& k = w.cells[static_cast<std::size_t>(i)];
    if (k.c < 0 || k.r < 0 || k.c >= v.ns || k.r >= v.ns) return;
    idx[i] = k.c * v.ns + k.r;
    sum += v.owners[idx[i]];
  }

  if (sum == L * kOwnerComputer) {
    // The computer's finished word, in both reading directions.
    const WordSet& set = *v.words[L];
    std::uint32_t forward, backward;
    bool listed_forward, listed_backward;
    if (pack<L>(kSymbols.lower, v.letters, idx, forward, backward)) {
      listed_forward = set.contains_code(forward);
      listed_backward = set.contains_code(backward);
    } else {
      std::array<char, L> buf;
      listed_forward = set.contains(spell<L>(v.letters, idx, true, false, buf));
      listed_backward = set.contains(spell<L>(v.letters, idx, true, true, buf));
    }
    constexpr double points = word_points(L);
    if (listed_forward) ai.comp_check_score += points;
    if (listed_backward) ai.comp_check_score += points;
  } else if (sum == (L - 1) * kOwnerComputer + kOwnerEmpty) {
    // The computer's unfinished word, read as it lies (its letters are lower case).
    std::uint32_t forward, backward;
    const bool coded = pack<L>(kSymbols.raw, v.letters, idx, forward, backward);
    double value;
    if (!find_value<L>(*v.own[L], coded, forward, v.letters, idx, false, value)) return;
    const double t = computer_pattern_weight(L, value);
    ai.comp_threat += t;
    if (L >= 3) ai.threat_direction[static_cast<std::size_t>(ai.threat_direction_counter)] += t;
    if (ai.empty_value_check == 1) ai.empty_value += t;
  } else if (sum == (L - 1) * kOwnerPlayer + kOwnerEmpty) {
    // The player's unfinished word, lower-cased, always weighed by the full tables.
    std::uint32_t forward, backward;
    const bool coded = pack<L>(kSymbols.lower, v.letters, idx, forward, backward);
    double value;
    if (!find_value<L>(*v.player[L], coded, forward, v.letters, idx, true, value)) return;
    ai.player_threat += player_pattern_weight(L, value);
  }
}

void examine_window(const RatingView& v, AiState& ai, const Window& w) {
  switch (w.length) {
    case 2: examine<2>(v, ai, w); break;
    case 3: examine<3>(v, ai, w); break;
    case 4: examine<4>(v, ai, w); break;
    case 5: examine<5>(v, ai, w); break;
    default: break;
  }
}

void score_cell(const RatingView& v, AiState& ai, int x, int y) {
  walk_windows(x, y, v.two_letter, [&](const Window& w) {
    // The line whose windows are examined; two-cell windows belong to none.
    ai.threat_direction_counter = w.length == 2 ? 4 : w.line;
    examine_window(v, ai, w);
  });
}

void examine_cells(GameState& s, std::initializer_list<WindowCell> cells) {
  Window w;
  w.length = static_cast<int>(cells.size());
  std::size_t i = 0;
  for (const WindowCell& k : cells) w.cells[i++] = k;
  examine_window(make_view(s), s.ai, w);
}

void clear_face_accumulators(AiState& ai) {
  ai.comp_check_score = 0;
  ai.comp_threat = 0;
  for (int i = 0; i < 4; ++i) ai.threat_direction[static_cast<std::size_t>(i)] = 0;
}

void clear_all_accumulators(AiState& ai) {
  clear_face_accumulators(ai);
  ai.threat_direction[4] = 0;
  ai.threat_direction_counter = 0;
  ai.player_threat = 0;
  ai.empty_value = 0;
  ai.empty_value_check = 0;
}

}  // namespace

double computer_pattern_weight(int L, double v) {
  switch (L) {
    case 2: return v / 100;
    case 3: return v / 100 * 3;
    case 4: return (v + 10) / 100 * 9;
    default: return (v + 20) / 100 * 27;
  }
}

double player_pattern_weight(int L, double v) {
  switch (L) {
    case 2: return v / 100 * 3;
    case 3: return v / 100 * 3;
    case 4: return (v + 25) / 100 * 9;
    default: return (v + 50) / 100 * 27;
  }
}

double rate_face(AiState& ai, double defense) {
  // Lines with a strong tally multiply the threat; none still counts as one.
  int n = 0;
  for (int i = 0; i < 4; ++i)
    if (ai.threat_direction[static_cast<std::size_t>(i)] >= 3) ++n;
  if (n == 0) n = 1;
  // Leaving a cell that finishes one of its own words costs its weight twice,
  // unless this face scores more than that here and now.
  const double e = ai.comp_check_score > ai.empty_value ? 0 : ai.empty_value;
  ai.total_threat_score = ai.comp_threat * 0.75 * (n * 0.8) - 2 * e;
  ai.total_AI = 1.5 * ai.comp_check_score + ai.total_threat_score + ai.player_threat * defense;
  return ai.total_AI;
}

void Score_Comp_Letters(GameState& s, int x, int y) { score_cell(make_view(s), s.ai, x, y); }

void Comp_Checkword2(GameState& s, int x1, int y1, int x2, int y2) { examine_cells(s, {{x1, y1}, {x2, y2}}); }
void Comp_Checkword3(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3) {
  examine_cells(s, {{x1, y1}, {x2, y2}, {x3, y3}});
}
void Comp_Checkword4(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  examine_cells(s, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}
void Comp_Checkword5(GameState& s, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int x5,
                     int y5) {
  examine_cells(s, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, {x5, y5}});
}

void evaluate_board(GameState& s) {
  Board& b = s.board;
  AiState& ai = s.ai;
  const int ns = b.ns;
  const double defense = s.match.defense;
  b.comp_check_board = b.board;
  clear_all_accumulators(ai);
  const RatingView view = make_view(s);  // after the copy: it points into comp_check_board

  for (int x = 0; x < ns; ++x) {
    for (int y = 0; y < ns; ++y) {
      if (b.board(x, y) != kEmptyCell) continue;

      // The cell left empty: the unfinished words whose missing letter it is.
      ai.empty_value_check = 1;
      score_cell(view, ai, x, y);
      ai.empty_value_check = 0;
      b.player_threat_board(x, y) = ai.player_threat * defense;
      b.empty_value_board(x, y) = ai.empty_value;

      // Face 1. comp_threat and the line tallies still hold the empty pass's
      // weights, so this face is credited with them; face 2 is not.
      b.comp_check_board(x, y) = ai.completter[1];
      b.case_board(x, y) = kOwnerComputer;
      score_cell(view, ai, x, y);
      b.comp_score_board_1(x, y) = ai.comp_check_score;
      b.comp_threat_board1(x, y) = ai.comp_threat;
      const double rating1 = rate_face(ai, defense);
      b.total_AI_board_1(x, y) = rating1;
      b.double_AI_board(x, y) = rating1;
      clear_face_accumulators(ai);

      // Face 2, on the cell that is still the computer's.
      b.comp_check_board(x, y) = ai.completter[2];
      score_cell(view, ai, x, y);
      b.comp_score_board_2(x, y) = ai.comp_check_score;
      b.comp_threat_board2(x, y) = ai.comp_threat;
      const double rating2 = rate_face(ai, defense);
      b.total_AI_board_2(x, y) = rating2;
      b.double_AI_board(x, y + ns) = rating2;

      b.comp_check_board(x, y) = kEmptyCell;
      b.case_board(x, y) = kOwnerEmpty;
      clear_all_accumulators(ai);
    }
  }
}
