// Which tables the computer consults at each level.
#include <gtest/gtest.h>

#include "lexicon/lexicon.h"

namespace {

// A default Lexicon is enough here because the checks compare table addresses, not contents. A
// fresh selection for each level keeps one level's pointers from standing in for the next.
TEST(LevelSelection, EachLevelPicksItsTablesAndVariation) {
  const Lexicon lex;
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    TableSelection sel;
    select_tables(lex, level, sel);

    // The two switches come at different levels: level 9 pairs words[3] with common_threats[3].
    const bool full_threats = level == 10, full_words = level >= 8;
    for (int L = 2; L <= 5; ++L) {
      EXPECT_EQ(sel.own_threats[L], full_threats ? &lex.threats[L] : &lex.common_threats[L]) << L;
      // Five-letter words have no common set: they are always rated by the full one.
      EXPECT_EQ(sel.own_words[L], full_words || L == 5 ? &lex.words[L] : &lex.common_words[L]) << L;
    }
    EXPECT_EQ(sel.strategy_varies, (level == 5 || level == 6 || level == 7) ? 1 : 0);
  }
}

// Reuses one selection, so a pointer or flag left over from the previous call shows up going down
// (10 to 6) and back up.
TEST(LevelSelection, ReselectingRepointsEveryTable) {
  const Lexicon lex;
  TableSelection sel;
  select_tables(lex, 10, sel);
  select_tables(lex, 6, sel);
  EXPECT_EQ(sel.own_threats[2], &lex.common_threats[2]);
  EXPECT_EQ(sel.own_words[3], &lex.common_words[3]);
  EXPECT_EQ(sel.strategy_varies, 1);
  select_tables(lex, 10, sel);
  EXPECT_EQ(sel.own_threats[5], &lex.threats[5]);
  EXPECT_EQ(sel.own_words[4], &lex.words[4]);
  EXPECT_EQ(sel.strategy_varies, 0);
}

}  // namespace
