/*
 * Rates each empty cell of the board for both faces of the computer's tile, from the windows of up
 * to five cells that pass through it. The tables are filled first, select picks those for a level,
 * and evaluate then walks the board, sending windows through score_cell to check_window and
 * turning the sums into ratings with rate. Those running sums live in the shared AiState, so clear
 * has to run between faces and between cells. The trial tile touches the board's own owners, which
 * are put back before the next cell.
 */
#pragma once
// The computer's rating of the board written the straightforward way: plain
// string-keyed standard containers and a fresh std::string for every window.
// It is the yardstick of the move benchmark, and a test holds the game's own
// rating to exactly the same numbers.
//
// Header-only so that both the benchmark and the rules tests compile it.
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "board/board.h"
#include "startup/game_state.h"

namespace baseline {

using WordList = std::unordered_set<std::string>;
using ValueTable = std::unordered_map<std::string, double>;

// The same words and patterns as the game's lexicon, indexed by length.
struct Tables {
  WordList dictionary[6], common_dictionary[6];
  ValueTable threats[6], common_threats[6];

  void add_word(const std::string& word, bool common) {
    // The arrays have slots for lengths 0 to 5, so a longer word is dropped.
    if (word.size() > 5) return;
    (common ? common_dictionary : dictionary)[word.size()].insert(word);
  }
  // A value line's key and value text; a key already present keeps its value.
  void add_threat(const std::string& key, const std::string& value_text, bool common) {
    if (key.size() > 5) return;
    (common ? common_threats : threats)[key.size()].emplace(key, std::strtod(value_text.c_str(), nullptr));
  }
};

// The tables a level consults, as the game selects them.
struct Selection {
  const WordList* score_map[6] = {};
  const ValueTable* threat_map[6] = {};
};

// Level 8 reads the full dictionary but still the common threats; level 10 widens the threats too.
// Slots 0 and 1 stay null. The pointers lead into t, which must outlive the result.
inline Selection select(const Tables& t, int difficulty) {
  Selection sel;
  for (int L = 2; L <= 5; ++L) {
    sel.threat_map[L] = difficulty >= 10 ? &t.threats[L] : &t.common_threats[L];
    sel.score_map[L] = (difficulty >= 8 || L == 5) ? &t.dictionary[L] : &t.common_dictionary[L];
  }
  return sel;
}

inline std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The sum of the owners alone tells what a window holds: 1 for a computer tile, -1 for a player
// tile, 20 for an empty cell. With L = 4, a sum of 4 is four computer tiles, 23 is three and a
// gap, 17 is three player tiles and a gap. Other mixes add nothing.
inline void check_window(GameState& s, const Tables& t, const Selection& sel, int px, int py, int dx, int dy,
                         int L, int offset) {
  const Board& b = s.position.board;
  AiState& ai = s.ai;
  std::string letters;
  int sum = 0;
  for (int i = 0; i < L; ++i) {
    const int c = px + (offset + i) * dx, r = py + (offset + i) * dy;
    if (c >= 0 && r >= 0 && c < b.cells_per_side && r < b.cells_per_side) {
      letters += s.scratch.trial_letters(c, r);
      sum += b.owners(c, r);
    } else {
      letters += '#';
      // At L = 5 the lowest sum over the edge is 30 - 4 = 26, still above 24, so such a window
      // matches no branch.
      sum += 30;
    }
  }
  const int points[6] = {0, 0, 1, 3, 9, 27};
  if (sum == L) {
    const std::string word = lower(letters);
    const std::string reversed(word.rbegin(), word.rend());
    // Both readings count, so a palindrome in the dictionary earns its points twice.
    if (sel.score_map[L]->count(word)) ai.face_points += points[L];
    if (sel.score_map[L]->count(reversed)) ai.face_points += points[L];
  } else if (sum == L - 1 + 20) {
    auto it = sel.threat_map[L]->find(letters);
    if (it == sel.threat_map[L]->end()) return;
    const double v = it->second;
    double weight = 0;
    if (L == 2) weight = v / 100;
    if (L == 3) weight = v / 100 * 3;
    if (L == 4) weight = (v + 10) / 100 * 9;
    if (L == 5) weight = (v + 20) / 100 * 27;
    ai.own_threat += weight;
    if (L >= 3) ai.own_threat_by_line[static_cast<std::size_t>(ai.current_line)] += weight;
    if (ai.in_empty_pass) ai.own_threat_when_empty += weight;
  } else if (sum == 20 - (L - 1)) {
    // The player's threats come from the full table at every level, not from the selection.
    auto it = t.threats[L].find(lower(letters));
    if (it == t.threats[L].end()) return;
    const double v = it->second;
    double weight = 0;
    if (L == 2) weight = v / 100 * 3;
    if (L == 3) weight = v / 100 * 3;
    if (L == 4) weight = (v + 25) / 100 * 9;
    if (L == 5) weight = (v + 50) / 100 * 27;
    ai.player_threat += weight;
  }
}

// The offsets run from 0 down to 1 - L, so every window contains the cell: 48 of three to five
// cells, plus 8 of two when the setting is on.
inline void score_cell(GameState& s, const Tables& t, const Selection& sel, int x, int y) {
  const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (int line = 0; line < 4; ++line) {
    s.ai.current_line = line;
    for (int L = 3; L <= 5; ++L)
      for (int offset = 0; offset > -L; --offset)
        check_window(s, t, sel, x, y, steps[line][0], steps[line][1], L, offset);
  }
  if (s.settings.score_2_letter_words != 1) return;
  s.ai.current_line = 4;
  for (int line = 0; line < 4; ++line)
    for (int offset = 0; offset > -2; --offset) check_window(s, t, sel, x, y, steps[line][0], steps[line][1], 2, offset);
}

inline double rate(AiState& ai, double defense) {
  int n = 0;
  for (int i = 0; i < 4; ++i)
    if (ai.own_threat_by_line[static_cast<std::size_t>(i)] >= 3) n++;
  if (n == 0) n = 1;
  double e = ai.own_threat_when_empty;
  // Filling the cell uses up the threats that had it as their gap, which costs double unless the
  // face's points exceed them.
  if (ai.face_points > ai.own_threat_when_empty) e = 0;
  ai.threat_rating = ai.own_threat * 0.75 * (n * 0.8) - 2 * e;
  ai.face_rating = 1.5 * ai.face_points + ai.threat_rating + ai.player_threat * defense;
  return ai.face_rating;
}

// Without all, player_threat and own_threat_when_empty survive: they are gathered while the cell
// is empty, and the back face's rating needs them after the front's.
inline void clear(AiState& ai, bool all) {
  ai.face_points = 0;
  ai.own_threat = 0;
  for (int i = 0; i < 4; ++i) ai.own_threat_by_line[static_cast<std::size_t>(i)] = 0;
  if (!all) return;
  ai.own_threat_by_line[4] = 0;
  ai.current_line = 0;
  ai.player_threat = 0;
  ai.own_threat_when_empty = 0;
  ai.in_empty_pass = false;
}

// Fills the same rating grids as the game's evaluation.
inline void evaluate(GameState& s, const Tables& t, const Selection& sel) {
  Board& b = s.position.board;
  AiState& ai = s.ai;
  const double defense = s.match.defense;
  s.scratch.trial_letters = b.letters;
  clear(ai, true);
  for (int x = 0; x < b.cells_per_side; ++x) {
    for (int y = 0; y < b.cells_per_side; ++y) {
      if (b.letters(x, y) != '*') continue;
      ai.in_empty_pass = true;
      score_cell(s, t, sel, x, y);
      ai.in_empty_pass = false;
      s.scratch.weighted_player_threats(x, y) = ai.player_threat * defense;
      s.scratch.threats_when_empty(x, y) = ai.own_threat_when_empty;

      s.scratch.trial_letters(x, y) = ai.tile.front;
      b.owners(x, y) = 1;
      score_cell(s, t, sel, x, y);
      s.scratch.front_points(x, y) = ai.face_points;
      s.scratch.front_threats(x, y) = ai.own_threat;
      s.scratch.front_ratings(x, y) = rate(ai, defense);
      s.scratch.both_ratings(x, y) = s.scratch.front_ratings(x, y);
      clear(ai, false);

      s.scratch.trial_letters(x, y) = ai.tile.back;
      score_cell(s, t, sel, x, y);
      s.scratch.back_points(x, y) = ai.face_points;
      s.scratch.back_threats(x, y) = ai.own_threat;
      s.scratch.back_ratings(x, y) = rate(ai, defense);
      // Back ratings fill the second half of the grid: with 15 cells per side, y = 3 goes to 18.
      s.scratch.both_ratings(x, y + b.cells_per_side) = s.scratch.back_ratings(x, y);

      s.scratch.trial_letters(x, y) = '*';
      b.owners(x, y) = 20;
      clear(ai, true);
    }
  }
}

}  // namespace baseline
