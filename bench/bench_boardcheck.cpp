// The player's board check on a 15 x 15 board half full of both sides' tiles,
// two-letter words on, with the shipped lexicon. Each iteration places a tile
// of the player on the next empty cell, checks it and takes it back; the move
// record is emptied once per pass over the empty cells, so that the figure is
// the check itself (emptying it at every landing costs about as much again).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/deck.h"
#include "scoring/boardcheck.h"
#include "startup/game_state.h"
#include "startup/word_scoring_of.h"

namespace {

struct Position {
  GameState s;
  std::vector<std::pair<int, int>> empty_cells;
  std::vector<char> letters;  // the player's letter tried on each empty cell

  Position() {
    const std::string dir = std::string(FLIPWORD_SOURCE_DIR) + "/data";
    if (!load_lexicon(dir, s.lexicon).ok) std::fprintf(stderr, "cannot load %s\n", dir.c_str());
    s.settings.score_2_letter_words = 1;
    s.rng.seed_with(2024);
    fill_letter_array(s.position.deck, s.rng);
    reset_board(s.position.board, 15);
    // Tiles drawn from the tile table on about half the cells, either face, either side.
    for (int c = 0; c < 15; ++c)
      for (int r = 0; r < 15; ++r) {
        const char face = s.position.deck.tile_faces[static_cast<std::size_t>(s.rng.irandom_range(0, 99))];
        if (s.rng.irandom_range(0, 1) == 0) {
          empty_cells.emplace_back(c, r);
          letters.push_back(face);
        } else if (s.rng.irandom_range(0, 2) == 0) {
          place_computer_tile(s.position.board, c, r, face);
        } else {
          place_player_tile(s.position.board, c, r, face);  // the player's tiles outnumber: more of its words to find
        }
      }
  }
};

void BM_Boardcheck(benchmark::State& state) {
  static Position p;
  GameState& s = p.s;
  std::size_t next = 0;
  double words = 0;
  for (auto _ : state) {
    const auto [c, r] = p.empty_cells[next];
    if (next == 0) s.player.reset();
    const int before = s.player.scorewordcounter;
    place_player_tile(s.position.board, c, r, p.letters[next]);
    s.check = score_player_tile(s.position, word_scoring_of(s), s.player, c, r);
    s.position.board.letters(c, r) = kEmptyCell;
    s.position.board.owners(c, r) = kOwnerEmpty;
    words += s.player.scorewordcounter - before;
    benchmark::DoNotOptimize(s.player.playscore);
    next = (next + 1) % p.empty_cells.size();
  }
  state.counters["words_per_check"] = words / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Boardcheck);

}  // namespace
