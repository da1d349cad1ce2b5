/*
 * Keeps one placement's words in parallel 1-based lists: record() raises the counts first and then
 * writes at the new count, so without a reset() between placements new words would queue behind
 * the old ones.
 */
#include "scoring/move_record.h"

void WordPositions::set(int k, double sx, double sy, double ex, double ey) {
  auto grow = [k](std::vector<double>& v) {
    // Index k needs k + 1 entries: the 30 from reset() hold words 1 to 29, and word 30 grows each
    // list to 31.
    if (static_cast<int>(v.size()) <= k) v.resize(k + 1, 0.0);
  };
  grow(startx); grow(starty); grow(endx); grow(endy);
  startx[k] = sx; starty[k] = sy; endx[k] = ex; endy[k] = ey;
}

void MoveRecord::reset() {
  playscore = 0;
  scorewordcounter = 0;
  scoreword.assign(30, "*");
  lettercount.fill(0);
  for (auto& p : positions) {
    p.startx.assign(30, 0.0); p.starty.assign(30, 0.0);
    p.endx.assign(30, 0.0); p.endy.assign(30, 0.0);
  }
}

void MoveRecord::record(const std::string& upper_word, int L, double sx, double sy, double ex, double ey) {
  ++scorewordcounter;
  if (static_cast<int>(scoreword.size()) <= scorewordcounter) scoreword.resize(scorewordcounter + 1, "*");
  scoreword[scorewordcounter] = upper_word;
  // L may be at most 5, where lettercount ends.
  ++lettercount[L];
  positions[L].set(lettercount[L], sx, sy, ex, ey);
}
