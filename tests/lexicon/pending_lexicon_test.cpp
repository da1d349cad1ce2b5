// Word lists read at start and made into tables later give the tables that
// loading them at once gives, whichever thread makes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "lexicon/pending_lexicon.h"
#include "temp_folder.h"

namespace {

const std::string kData = (std::filesystem::path(FLIPWORD_SOURCE_DIR) / "data").string();

// Every table's size, and some words and values from the shipped files.
void expect_same_tables(const Lexicon& got, const Lexicon& want) {
  const WordSet Lexicon::*sets[] = {&Lexicon::dictionary2,        &Lexicon::dictionary3,
                                    &Lexicon::dictionary4,        &Lexicon::dictionary5,
                                    &Lexicon::common_dictionary2, &Lexicon::common_dictionary3,
                                    &Lexicon::common_dictionary4};
  for (auto set : sets) EXPECT_EQ((got.*set).size(), (want.*set).size());
  const ThreatTable Lexicon::*tables[] = {&Lexicon::two_threats,        &Lexicon::three_threats,
                                          &Lexicon::four_threats,       &Lexicon::five_threats,
                                          &Lexicon::common_two_threats, &Lexicon::common_three_threats,
                                          &Lexicon::common_four_threats, &Lexicon::common_five_threats};
  for (auto table : tables) EXPECT_EQ((got.*table).size(), (want.*table).size());
  EXPECT_GT(want.dictionary5.size(), 1000u);
  for (const char* word : {"house", "beach", "zzzzz"})
    EXPECT_EQ(got.dictionary5.contains(word), want.dictionary5.contains(word)) << word;
  for (const char* key : {"hous*", "*each", "a*"}) {
    EXPECT_EQ(got.five_threats.find(key), want.five_threats.find(key)) << key;
    EXPECT_EQ(got.common_two_threats.find(key), want.common_two_threats.find(key)) << key;
  }
}

TEST(PendingLexicon, MakesTheTablesLoadingGivesOnWhicheverThreadAsksFirst) {
  Lexicon loaded;
  ASSERT_TRUE(load_lexicon(kData, loaded).ok);
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "made on another thread, taken at once" : "made when taken");
    PendingLexicon pending;
    ASSERT_TRUE(pending.read(kData).ok);
    std::thread maker;
    if (ahead) maker = std::thread([&] { pending.make_tables(); });
    Lexicon lex;
    pending.move_into(lex);  // waits for the other thread if it is at it
    if (maker.joinable()) maker.join();
    expect_same_tables(lex, loaded);
    Lexicon again;
    pending.move_into(again);  // handed over once
    EXPECT_EQ(again.dictionary5.size(), 0u);
  }
}

TEST(PendingLexicon, ReportsAMissingFileWhenReadingAndMakesTablesFromTheTextThenRead) {
  TempFolder data;
  for (const char* name : kLexiconFiles) data.write(name, "");
  data.write("four.txt", "word\n");
  PendingLexicon pending;
  ASSERT_TRUE(pending.read(data.str()).ok);
  // Changed after reading: the tables are those of the text read.
  data.write("four.txt", "else\n");
  std::filesystem::remove(data.path() / "two.txt");
  Lexicon lex;
  pending.move_into(lex);
  EXPECT_TRUE(lex.dictionary4.contains("word"));
  EXPECT_FALSE(lex.dictionary4.contains("else"));

  const LexiconLoadResult r = PendingLexicon().read(data.str());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.missing_file, "two.txt");
  EXPECT_EQ(r.folder, data.str());
}

}  // namespace
