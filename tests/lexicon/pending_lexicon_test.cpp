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
  for (int L = 2; L <= 5; ++L) {
    EXPECT_EQ(got.words[L].size(), want.words[L].size()) << L;
    if (L < 5) {
      EXPECT_EQ(got.common_words[L].size(), want.common_words[L].size()) << L;
    }
    EXPECT_EQ(got.threats[L].size(), want.threats[L].size()) << L;
    EXPECT_EQ(got.common_threats[L].size(), want.common_threats[L].size()) << L;
  }
  EXPECT_GT(want.words[5].size(), 1000u);
  for (const char* word : {"house", "beach", "zzzzz"})
    EXPECT_EQ(got.words[5].contains(word), want.words[5].contains(word)) << word;
  for (const char* key : {"hous*", "*each", "a*"}) {
    EXPECT_EQ(got.threats[5].find(key), want.threats[5].find(key)) << key;
    EXPECT_EQ(got.common_threats[2].find(key), want.common_threats[2].find(key)) << key;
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
    EXPECT_EQ(again.words[5].size(), 0u);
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
  EXPECT_TRUE(lex.words[4].contains("word"));
  EXPECT_FALSE(lex.words[4].contains("else"));

  const LexiconLoadResult r = PendingLexicon().read(data.str());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.missing_file, "two.txt");
  EXPECT_EQ(r.folder, data.str());
}

}  // namespace
