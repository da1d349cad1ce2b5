// Which tables the computer consults at each level.
#include <gtest/gtest.h>

#include "lexicon/lexicon.h"

namespace {

TEST(LevelSelection, EachLevelPicksItsTablesAndVariation) {
  const Lexicon lex;
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    TableSelection sel;
    select_tables(lex, level, sel);

    const bool full_threats = level == 10;
    EXPECT_EQ(sel.threat_map2, full_threats ? &lex.two_threats : &lex.common_two_threats);
    EXPECT_EQ(sel.threat_map3, full_threats ? &lex.three_threats : &lex.common_three_threats);
    EXPECT_EQ(sel.threat_map4, full_threats ? &lex.four_threats : &lex.common_four_threats);
    EXPECT_EQ(sel.threat_map5, full_threats ? &lex.five_threats : &lex.common_five_threats);

    const bool full_words = level >= 8;
    EXPECT_EQ(sel.score_map2, full_words ? &lex.dictionary2 : &lex.common_dictionary2);
    EXPECT_EQ(sel.score_map3, full_words ? &lex.dictionary3 : &lex.common_dictionary3);
    EXPECT_EQ(sel.score_map4, full_words ? &lex.dictionary4 : &lex.common_dictionary4);
    EXPECT_EQ(&sel.score_map(2), sel.score_map2);
    EXPECT_EQ(&sel.score_map(4), sel.score_map4);
    EXPECT_EQ(&sel.threat_map(5), sel.threat_map5);

    EXPECT_EQ(sel.varydif, (level == 5 || level == 6 || level == 7) ? 1 : 0);
  }
  // Five-letter words have no common set: they are always rated by dictionary5,
  // and the player's patterns always by the full tables.
  EXPECT_EQ(&lex.dictionary(5), &lex.dictionary5);
  EXPECT_EQ(&lex.full_threats(2), &lex.two_threats);
  EXPECT_EQ(&lex.full_threats(5), &lex.five_threats);
}

TEST(LevelSelection, ReselectingRepointsEveryTable) {
  const Lexicon lex;
  TableSelection sel;
  select_tables(lex, 10, sel);
  select_tables(lex, 6, sel);
  EXPECT_EQ(sel.threat_map2, &lex.common_two_threats);
  EXPECT_EQ(sel.score_map3, &lex.common_dictionary3);
  EXPECT_EQ(sel.varydif, 1);
  select_tables(lex, 10, sel);
  EXPECT_EQ(sel.threat_map5, &lex.five_threats);
  EXPECT_EQ(sel.score_map4, &lex.dictionary4);
  EXPECT_EQ(sel.varydif, 0);
}

}  // namespace
