/*
 * Picks the list by reference, so a caller's change lands in the record itself.
 */
#include "store/records.h"

std::vector<double>& Records::list_for(int tiles) {
  switch (tiles) {
    case 25: return high_scores25;
    case 30: return high_scores30;
    case 35: return high_scores35;
    default: return high_scores;
  }
}
