#include "opponent/comp_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/real_number.h"
#include "base/rng.h"
#include "board/position.h"
#include "lexicon/lexicon.h"
#include "opponent/ai_state.h"
#include "opponent/computer_scratch.h"
#include "opponent/computer_turn.h"
#include "opponent/strength.h"
#include "scoring/comp_final_score.h"

namespace {

double largest(const Grid<double>& g) {
  const auto& cells = g.cells();
  double best = cells.empty() ? 0 : cells.front();
  for (double v : cells)
    if (v > best) best = v;
  return best;
}

}  // namespace

void apply_move_adjustments(const ComputerTurn& turn) {
  AiState& ai = turn.ai;
  const ComputerSettings& set = turn.settings;
  const bool varies = turn.tables.strategy_varies == 1 && set.chosen_strategy_weight >= 1;
  ai.strength_cycle_move += 1;
  // Every third move of a varying level is made at full strength, blocking hard.
  if (varies && ai.strength_cycle_move == 3) {
    turn.difficulty = 10;
    turn.defense = kFullStrengthDefense;
  }
  // The move after a strong one returns to the chosen level with a weight of 1.
  if (varies && ai.strength_cycle_move == 4) {
    turn.difficulty = set.chosen_level;
    turn.defense = 1;
    ai.strength_cycle_move = 1;
  }
  // The last two replies to a player who went first only try to score.
  if (turn.position.tiles_left < 2 && set.go_first == 1) {
    turn.difficulty = set.chosen_level;
    turn.defense = 0;
  }
}

bool all_ratings_zero(const ComputerTurn& turn) {
  AiState& ai = turn.ai;
  ai.best_front_rating = largest(turn.scratch.front_ratings);
  ai.best_back_rating = largest(turn.scratch.back_ratings);
  return same_real(ai.best_front_rating, 0) && same_real(ai.best_back_rating, 0);
}

void rank_placements(const ComputerTurn& turn) {
  Grid<double>& g = turn.scratch.both_ratings;
  AiState& ai = turn.ai;
  const int rows = g.rows();
  // Both searches run through columns 0 to ns - 1 (the higher ones never
  // hold a rating), each column top to bottom: the grid's own order of
  // cells, so the largest value and the entry taken for it are found in one
  // and the same order.
  const std::size_t count = static_cast<std::size_t>(turn.position.board.cells_per_side) * static_cast<std::size_t>(rows);
  const std::vector<double>& cells = g.cells();
  for (std::size_t i = 0; i < ai.ranked_rating.size(); ++i) {
    double best = cells[0];
    for (std::size_t k = 1; k < count; ++k) best = std::max(best, cells[k]);
    std::size_t found = 0;  // best is one of the entries, so one is equal to it
    while (found + 1 < count && !same_real(cells[found], best)) ++found;
    const int c = static_cast<int>(found) / rows, r = static_cast<int>(found) % rows;
    ai.ranked_rating[i] = best;
    ai.ranked_column[i] = c;
    ai.ranked_row[i] = r;
    g(c, r) = 0;
  }
}

std::optional<RankRange> rank_range(int difficulty) {
  // Levels 1 to 8; a level below 1 (never set by the menu) plays as level 1.
  static constexpr RankRange kRanges[8] = {{10, 18}, {6, 12}, {3, 11}, {1, 10}, {0, 6}, {0, 4}, {0, 2}, {0, 1}};
  if (difficulty >= 9) return std::nullopt;
  return kRanges[difficulty < 1 ? 0 : difficulty - 1];
}

void choose_rank(const ComputerTurn& turn) {
  AiState& ai = turn.ai;
  const auto range = rank_range(turn.difficulty);
  if (!range) {
    ai.chosen_rank = 0;
    return;
  }
  const int r = turn.rng.irandom_range(range->lo, range->hi);
  if (r == 0) {
    ai.chosen_rank = 0;
    return;
  }
  // Ranks r - 1 and r in rows exactly ns apart are the two faces in one
  // board row (their columns are not compared): then rank r + 1 is taken.
  const auto ur = static_cast<std::size_t>(r);
  const bool same_row = std::abs(ai.ranked_row[ur] - ai.ranked_row[ur - 1]) == turn.position.board.cells_per_side;
  ai.chosen_rank = same_row ? r + 1 : r;
}

ComputerMove place_comp_tile(const ComputerTurn& turn, int c, int r, char face) {
  turn.ai.placed_face = face;
  place_computer_tile(turn.position.board, c, r, face);
  score_computer_tile(turn.position, turn.scoring, turn.record, c, r);
  return ComputerMove{.placed = true, .c = c, .r = r};
}

ComputerMove place_fallback(const ComputerTurn& turn) {
  AiState& ai = turn.ai;
  const Board& b = turn.position.board;
  const int ns = b.cells_per_side;
  int c, r;
  if (ai.fallback_count == 1) {
    // The centre; halves round up, so an even board takes the lower right of
    // its middle four cells. If the player holds it, a cell to its right.
    c = static_cast<int>(std::lround((ns - 1) / 2.0));
    r = c;
    if (b.letters(c, r) != kEmptyCell) c = static_cast<int>(std::lround(ns / 2.0)) + 1;
  } else {
    c = turn.rng.irandom_range(0, ns - 1);
    r = turn.rng.irandom_range(0, ns - 1);
  }
  if (!on_board(b, c, r) || b.letters(c, r) != kEmptyCell) {
    ai.fallback_count += 1;
    // The move only started because an empty cell exists.
    bool found = false;
    for (int x = 0; x < ns && !found; ++x)
      for (int y = 0; y < ns && !found; ++y)
        if (b.letters(x, y) == kEmptyCell) {
          c = x;
          r = y;
          found = true;
        }
    if (!found) return {};
  }
  return place_comp_tile(turn, c, r, ai.tile.front);
}

ComputerMove choose_and_place(const ComputerTurn& turn) {
  AiState& ai = turn.ai;
  if (all_ratings_zero(turn)) {
    ai.fallback_count += 1;
    return place_fallback(turn);
  }
  rank_placements(turn);
  choose_rank(turn);
  const auto choice = static_cast<std::size_t>(ai.chosen_rank);
  if (same_real(ai.ranked_rating[choice], 0)) {
    return place_fallback(turn);
  }
  const int ns = turn.position.board.cells_per_side;
  const int c = ai.ranked_column[choice];
  const int row = ai.ranked_row[choice];
  if (row < ns) return place_comp_tile(turn, c, row, ai.tile.front);
  return place_comp_tile(turn, c, row - ns, ai.tile.back);
}
