#pragma once
// The record of one side's latest placement: its points, its words in the
// order found, and per word length the start and end screen points of each word.
#include <array>
#include <string>
#include <vector>

// Positions of the words of one length, 1-based; an entry whose start x is 0
// ends the list (a cell centre is never at x = 0).
struct WordPositions {
  std::vector<double> startx, starty, endx, endy;
  // Entry k, growing the lists as needed (a placement can make up to 40 words of one length).
  void set(int k, double sx, double sy, double ex, double ey);
  double start_x(int k) const { return k < static_cast<int>(startx.size()) ? startx[k] : 0; }
  double start_y(int k) const { return k < static_cast<int>(starty.size()) ? starty[k] : 0; }
  double end_x(int k) const { return k < static_cast<int>(endx.size()) ? endx[k] : 0; }
  double end_y(int k) const { return k < static_cast<int>(endy.size()) ? endy[k] : 0; }
};

struct MoveRecord {
  double playscore = 0;         // the player's `playscore`, the computer's `comp_play_score`
  int scorewordcounter = 0;     // `scorewordcounter` / `comp_scorewordcounter`
  std::vector<std::string> scoreword;   // `scoreword` / `comp_scoreword`; entry 0 unused, "*" when empty
  std::array<int, 6> lettercount{};     // [2] = `twolettercount` (or `twolettercountc`) ... [5] = `fivelettercount`
  std::array<WordPositions, 7> positions;  // [2] = `twoletterstartx`.. ; [6] the unused six-letter lists

  // Empties the record: counts 0, position entries 0 to 29 at 0, words 0 to 29 at "*".
  void reset();
  // Adds one word of length L (its points are added by the caller).
  void record(const std::string& upper_word, int L, double sx, double sy, double ex, double ey);
};

// Points of a word of two to five letters.
inline constexpr int word_points(int L) { return L == 2 ? 1 : L == 3 ? 3 : L == 4 ? 9 : L == 5 ? 27 : 0; }
