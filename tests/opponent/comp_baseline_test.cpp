// The game's rating (the one-walk evaluation and the pass-by-pass one)
// against the plain string-keyed one of the benchmark: identical numbers in
// every grid, on random boards over a small alphabet
// where nearly every window is a word or a pattern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../bench/baseline_rating.h"
#include "opponent/comp_rating.h"
#include "support/rules_fixture.h"
#include "startup/computer_turn_of.h"

namespace {

// Builds one random lexicon in two forms, the game's tables and the string-keyed ones of the
// baseline, then rates the same random boards three ways and compares the nine resulting grids.
// The board is saved before the first evaluation and put back before each of the others, so none
// starts from what another left on it. One seeded generator supplies words, boards and faces in
// turn, so adding or moving a draw changes every case after it.
const std::string kAlphabet = "aest";
const char* const kValues[] = {"5", "12.5", "40", "100", "250", "0.3"};

// Every string of 2 to 5 letters of the alphabet, each a word with chance 3 in 10.
void random_lexicon(Rng& rng, Lexicon& lex, baseline::Tables& base) {
  // Slot 0 is for words of length 2, hence the L - 2 in every use below. The common words have no
  // slot for length 5, and is_common is false at that length, so index 3 of that array is never
  // used.
  WordSet* full[] = {&lex.words[2], &lex.words[3], &lex.words[4], &lex.words[5]};
  WordSet* common[] = {&lex.common_words[2], &lex.common_words[3], &lex.common_words[4]};
  ThreatTable* threats[] = {&lex.threats[2], &lex.threats[3], &lex.threats[4], &lex.threats[5]};
  ThreatTable* common_threats[] = {&lex.common_threats[2], &lex.common_threats[3], &lex.common_threats[4],
                                   &lex.common_threats[5]};
  for (std::size_t L = 2; L <= 5; ++L) {
    std::string w(L, 'a');
    for (;;) {
      if (rng.irandom_range(0, 9) < 3) {
        const bool is_common = L < 5 && rng.irandom_range(0, 1) == 0;
        full[L - 2]->insert(w);
        base.add_word(w, false);
        if (is_common) {
          common[L - 2]->insert(w);
          base.add_word(w, true);
        }
        for (std::size_t gap = 0; gap < L; ++gap) {
          std::string key = w;
          key[gap] = '*';
          const char* v = kValues[rng.irandom_range(0, 5)];
          // Words that differ only at the gap give the same key again, perhaps with another value:
          // "tea" and "tsa" both give "t*a". Both kinds of table must settle such repeats alike
          // for the ratings to agree.
          threats[L - 2]->insert(key, v);
          base.add_threat(key, v, false);
          // Keys with characters no packed code holds, which only the
          // string lookups find: a computer's cell holding 'Q', a player's '?'.
          for (char odd : {'Q', '?'}) {
            std::string strange = key;
            // The odd character must not overwrite the gap, so it goes to position 0 unless the
            // gap is there: "t*a" becomes "Q*a", but "*ea" becomes "*Qa".
            strange[gap == 0 ? 1 : 0] = odd;
            threats[L - 2]->insert(strange, v);
            base.add_threat(strange, v, false);
          }
          if (rng.irandom_range(0, 1) == 0) {
            common_threats[L - 2]->insert(key, v);
            base.add_threat(key, v, true);
          }
        }
      }
      // Next string in order; stop after the last.
      std::size_t i = L;
      while (i > 0 && w[i - 1] == kAlphabet.back()) w[--i] = kAlphabet.front();
      if (i == 0) break;
      // The loop above has turned the trailing t's back to a's, so "att" is "aaa" here with i = 1,
      // and raising its first letter gives "eaa". The letter raised is never the last of the
      // alphabet, so the index stays in range.
      w[i - 1] = kAlphabet[kAlphabet.find(w[i - 1]) + 1];
    }
  }
}

char random_letter(Rng& rng) { return kAlphabet[static_cast<std::size_t>(rng.irandom_range(0, 3))]; }

void random_board(Rng& rng, Board& b, int ns, bool missing_owners, bool odd_letters) {
  reset_board(b, ns);
  for (int c = 0; c < ns; ++c)
    for (int r = 0; r < ns; ++r) {
      // One roll settles the cell: 0 to 2 the computer, 3 to 5 the player, 9 empty. Rolls 6 to 8
      // leave the cell empty too unless the case asks for the odd kinds; 6 then changes the owner
      // alone, not the letter.
      const int roll = rng.irandom_range(0, 9);
      if (roll < 3) place_computer_tile(b, c, r, random_letter(rng));
      else if (roll < 6) place_player_tile(b, c, r, static_cast<char>(random_letter(rng) - 'a' + 'A'));
      else if (missing_owners && roll == 6) b.owners(c, r) = kOwnerUnknown;  // as a resumed match may hold
      else if (odd_letters && roll == 7) place_computer_tile(b, c, r, 'Q');
      else if (odd_letters && roll == 8) place_player_tile(b, c, r, '?');
    }
}

std::vector<Grid<double>> rating_grids(const ComputerScratch& b) {
  // A grid's place in this list is the number printed on failure. Entry 0 also feeds the count of
  // positive ratings, so front_ratings has to stay first.
  return {b.front_ratings, b.back_ratings, b.both_ratings, b.front_points, b.back_points,
          b.front_threats, b.back_threats, b.weighted_player_threats, b.threats_when_empty};
}

TEST(CompRatingBaseline, GivesIdenticalRatingsOnRandomBoards) {
  RulesState t;
  Rng rng(2024);
  baseline::Tables base;
  random_lexicon(rng, t.s.lexicon, base);
  struct Case {
    int ns, level;
    bool two_letter, missing_owners, odd_letters;
    double defense;
  };
  const Case cases[] = {{5, 10, true, false, false, 1},  {9, 10, false, false, false, 500},
                        {9, 8, true, false, false, 0.2}, {15, 7, true, false, false, 1},
                        {15, 3, false, false, false, 4}, {9, 10, true, true, false, 1},
                        {15, 10, true, false, false, 100}, {9, 10, true, false, true, 1},
                        {15, 6, true, true, true, 2}};
  int positive = 0;
  for (const Case& k : cases) {
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(std::to_string(k.ns) + " level " + std::to_string(k.level) + " round " + std::to_string(round));
      random_board(rng, t.s.position.board, k.ns, k.missing_owners, k.odd_letters);
      t.s.scratch.resize(k.ns);
      const Board start = t.s.position.board;
      t.select_level(k.level);
      t.two_letter_words(k.two_letter);
      t.s.match.defense = k.defense;
      t.s.ai.tile.front = random_letter(rng);
      t.s.ai.tile.back = random_letter(rng);

      evaluate_board(computer_turn_of(t.s));
      const auto ours = rating_grids(t.s.scratch);
      const Board after_ours = t.s.position.board;
      const Grid<char> trial_after_ours = t.s.scratch.trial_letters;

      t.s.position.board = start;
      t.s.scratch.resize(k.ns);
      evaluate_board_by_passes(computer_turn_of(t.s));
      const auto by_passes = rating_grids(t.s.scratch);

      t.s.position.board = start;
      t.s.scratch.resize(k.ns);
      baseline::evaluate(t.s, base, baseline::select(base, k.level));
      const auto theirs = rating_grids(t.s.scratch);
      for (std::size_t g = 0; g < ours.size(); ++g) {
        // The doubles are compared without a tolerance, so even adding the same terms in another
        // order can fail here through the last bit.
        EXPECT_TRUE(ours[g] == theirs[g]) << "grid " << g;
        EXPECT_TRUE(by_passes[g] == theirs[g]) << "grid " << g;
      }
      // The position now holds the board as the baseline left it. Its letters are matched with the
      // game's trial_letters, because the game tries its tiles there and not on the board.
      EXPECT_TRUE(after_ours.owners == t.s.position.board.owners);
      EXPECT_TRUE(trial_after_ours == t.s.position.board.letters);
      for (double v : ours[0].cells()) positive += v > 0;
    }
  }
  EXPECT_GT(positive, 100);  // the boards do exercise the rating
}

}  // namespace
