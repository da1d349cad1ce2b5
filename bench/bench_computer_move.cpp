// The whole computer move (adjustments, rating of every empty cell with both
// faces, ranking, choice, placement and scoring) on positions reached by
// play, beside the same move with the plain string-keyed rating, in one run.
//
// Positions: the player puts tiles from its deck on random cells and the
// computer answers with its real moves at level 10, two-letter words on,
// until the board holds the wanted number of tiles. The shipped lexicon is
// loaded once. Every iteration restores the position untimed.
//
// Medians: flipword_bench --benchmark_filter=ComputerMove
//          --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "baseline_rating.h"
#include "board/board.h"
#include "board/deck.h"
#include "endgame/review.h"
#include "opponent/comp_choice.h"
#include "opponent/pick.h"
#include "startup/game_state.h"
#include "startup/computer_turn_of.h"

// Heap allocations are counted while a timed move runs, to show that the
// game's move makes none in its rating.
namespace {
bool g_count_allocations = false;
long g_allocations = 0;
}  // namespace

// The replacement pair hands the memory to malloc and back to free, which the
// compiler's new/delete pairing check cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (g_count_allocations) ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

const std::string kDataDir = std::string(FLIPWORD_SOURCE_DIR) + "/data";

// The game's lexicon and the baseline's tables, read from the same files.
struct Shared {
  GameState s;
  baseline::Tables base;
  bool ok = true;

  Shared() {
    ok = load_lexicon(kDataDir, s.lexicon).ok;
    for (int i = 0; i < 15 && ok; ++i) {
      std::ifstream in(kDataDir + "/" + kLexiconFiles[i]);
      ok = static_cast<bool>(in);
      const bool common = (i >= 4 && i < 7) || i >= 11;
      std::string line;
      while (std::getline(in, line)) {
        if (i < 7) {
          base.add_word(line, common);
        } else if (auto eq = line.find('='); eq != std::string::npos) {
          base.add_threat(line.substr(0, eq), line.substr(eq + 1), common);
        }
      }
    }
    if (!ok) std::fprintf(stderr, "cannot load the lexicon from %s\n", kDataDir.c_str());
  }
};

Shared& shared() {
  static Shared sh;
  return sh;
}

// A position and the tile the computer is about to play on it.
struct BenchStart {
  Board board;
  AiState ai;
  MatchRules match;
  char face1 = 'a', face2 = 'b';
};

BenchStart reach_position(GameState& s, int ns, int tiles) {
  s.rng.seed_with(20240601);
  reset_board(s.position.board, ns);
  s.scratch.resize(ns);
  fill_letter_array(s.position.deck, s.rng);
  build_decks(s.position.deck, s.rng);
  s.settings.score_2_letter_words = 1;
  s.settings.go_first = 1;
  s.settings.chosen_level = 10;
  s.settings.chosen_strategy_weight = 1;
  select_tables(s.lexicon, 10, s.tables);
  s.match.difficulty = 10;
  s.match.defense = 1;
  s.position.tiles_left = 35;
  s.ai = AiState{};
  s.position.comp_score = 0;
  s.computer.reset();

  int placed = 0;
  for (int turn = 1; placed < tiles; ++turn) {
    const Deck& d = s.position.deck;
    const int mine = d.player_deck[static_cast<std::size_t>(turn % 50)];
    int c, r;
    do {
      c = s.rng.irandom_range(0, ns - 1);
      r = s.rng.irandom_range(0, ns - 1);
    } while (s.position.board.letters(c, r) != kEmptyCell);
    place_player_tile(s.position.board, c, r,
                      static_cast<char>(std::toupper(static_cast<unsigned char>(d.tile_faces[static_cast<std::size_t>(mine)]))));
    if (++placed == tiles) break;
    s.scratch.clear_grids();
    s.computer.reset();
    const int theirs = d.computer_deck[static_cast<std::size_t>(turn % 50)];
    play_computer_tile(computer_turn_of(s), d.tile_faces[static_cast<std::size_t>(theirs)],
                       d.tile_faces[static_cast<std::size_t>(theirs) + 1]);
    ++placed;
  }
  s.scratch.clear_grids();
  s.computer.reset();
  BenchStart p;
  p.board = s.position.board;
  p.ai = s.ai;
  p.ai.strength_cycle_move = 0;
  p.match = s.match;
  const int next = s.position.deck.computer_deck[49];
  p.face1 = s.position.deck.tile_faces[static_cast<std::size_t>(next)];
  p.face2 = s.position.deck.tile_faces[static_cast<std::size_t>(next) + 1];
  return p;
}

void restore(GameState& s, const BenchStart& p) {
  s.position.board = p.board;
  s.scratch.clear_grids();
  s.ai = p.ai;
  s.match = p.match;
  s.computer.reset();
}

enum class Rating { Ours, Baseline };

void run_moves(benchmark::State& state, int ns, int tiles, Rating rating) {
  Shared& sh = shared();
  if (!sh.ok) {
    state.SkipWithError("lexicon not found");
    return;
  }
  GameState& s = sh.s;
  const BenchStart p = reach_position(s, ns, tiles);
  const baseline::Selection sel = baseline::select(sh.base, 10);
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    restore(s, p);
    g_allocations = 0;
    g_count_allocations = true;
    state.ResumeTiming();
    if (rating == Rating::Ours) {
      play_computer_tile(computer_turn_of(s), p.face1, p.face2);
    } else {
      s.ai.tile.front = p.face1;
      s.ai.tile.back = p.face2;
      apply_move_adjustments(computer_turn_of(s));
      baseline::evaluate(s, sh.base, sel);
      choose_and_place(computer_turn_of(s));
    }
    state.PauseTiming();
    g_count_allocations = false;
    allocations = g_allocations;
    state.ResumeTiming();
  }
  int empty = 0;
  for (char ch : p.board.letters.cells()) empty += ch == kEmptyCell;
  state.counters["empty_cells"] = empty;
  state.counters["heap_allocs_per_move"] = static_cast<double>(allocations);
}

void BM_ComputerMove(benchmark::State& state, int ns, int tiles) { run_moves(state, ns, tiles, Rating::Ours); }
void BM_ComputerMoveBaseline(benchmark::State& state, int ns, int tiles) {
  run_moves(state, ns, tiles, Rating::Baseline);
}

// The starts of a whole match of `tiles` turns on an ns board: the player puts
// the front face of its tile on a random cell, the computer answers with its
// real move; the last start is the position the match ended on.
std::vector<TurnStart> play_match(GameState& s, int ns, int tiles) {
  s.rng.seed_with(20240602);
  reset_board(s.position.board, ns);
  fill_letter_array(s.position.deck, s.rng);
  build_decks(s.position.deck, s.rng);
  s.settings.score_2_letter_words = 1;
  select_tables(s.lexicon, 10, s.tables);
  s.match.difficulty = 10;
  s.match.defense = 1;
  s.position.tiles_left = tiles;
  s.ai = AiState{};
  s.position.comp_score = 0;
  const Deck& d = s.position.deck;
  Board& b = s.position.board;
  std::vector<TurnStart> starts;
  for (int turn = 1; turn <= tiles; ++turn) {
    const std::size_t mine = static_cast<std::size_t>(d.player_deck[deck_position(turn)]);
    starts.push_back({s.position, d.tile_faces[mine], d.tile_faces[mine + 1]});
    int c, r;
    do {
      c = s.rng.irandom_range(0, ns - 1);
      r = s.rng.irandom_range(0, ns - 1);
    } while (b.letters(c, r) != kEmptyCell);
    place_player_tile(b, c, r, static_cast<char>(std::toupper(static_cast<unsigned char>(d.tile_faces[mine]))));
    s.scratch.clear_grids();
    s.computer.reset();
    const std::size_t theirs = static_cast<std::size_t>(d.computer_deck[deck_position(turn)]);
    play_computer_tile(computer_turn_of(s), d.tile_faces[theirs], d.tile_faces[theirs + 1]);
  }
  starts.push_back({s.position, 0, 0});
  return starts;
}

// The review of a whole match, worked out when it opens: every turn's best
// placement over every empty cell and both faces, by the player's check.
void BM_MatchReview(benchmark::State& state, int ns, int tiles) {
  Shared& sh = shared();
  if (!sh.ok) {
    state.SkipWithError("lexicon not found");
    return;
  }
  const std::vector<TurnStart> starts = play_match(sh.s, ns, tiles);
  int possible = 0;
  for (auto _ : state) {
    const MatchReview review = review_turns(starts, WordScoring{sh.s.lexicon, true, CellCentres{}});
    possible = review.possible;
    benchmark::DoNotOptimize(possible);
  }
  state.counters["turns"] = static_cast<double>(starts.size() - 1);
  state.counters["possible_points"] = possible;
}

}  // namespace

BENCHMARK_CAPTURE(BM_MatchReview, 15x15_35_tiles, 15, 35)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputerMove, 15x15_half, 15, 112)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputerMoveBaseline, 15x15_half, 15, 112)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputerMove, 15x15_empty, 15, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputerMoveBaseline, 15x15_empty, 15, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputerMove, 9x9_half, 9, 40)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputerMoveBaseline, 9x9_half, 9, 40)->Unit(benchmark::kMicrosecond);
