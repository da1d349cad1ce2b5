// The loader reads the fifteen files line by line, unchanged, and reports the
// first file it cannot read.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "lexicon/lexicon.h"
#include "temp_folder.h"

namespace {

// A data folder with all fifteen files, empty unless a test fills them.
class LexiconFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kLexiconFiles) folder.write(name, "");
  }
  LexiconLoadResult load() { return load_lexicon(folder.str(), lex); }

  TempFolder folder;
  Lexicon lex;
};

TEST_F(LexiconFolder, ValueLinesSplitAtTheFirstEqualsAndKeepTheFirstValue) {
  folder.write("fourvalues.txt",
               "abc*=12.5\n"
               "ab*c=1=2\n"     // the key ends at the first '='
               "abc*=99\n"      // a repeated key keeps its first value
               "no equals\n"    // no '=' at all: ignored
               "a*cd=7.25");    // last line without a line break
  ASSERT_TRUE(load().ok);
  EXPECT_EQ(lex.four_threats.find("abc*"), 12.5);
  EXPECT_EQ(lex.four_threats.find("ab*c"), 1.0);
  EXPECT_EQ(lex.four_threats.find("ab*c=1"), std::nullopt);
  EXPECT_EQ(lex.four_threats.find("a*cd"), 7.25);
  EXPECT_EQ(lex.four_threats.find("no equals"), std::nullopt);
  EXPECT_EQ(lex.four_threats.find(""), std::nullopt);
  EXPECT_EQ(lex.four_threats.size(), 3u);

  double v = 0;
  ASSERT_TRUE(lex.four_threats.find_code(key_code("abc*"), v));
  EXPECT_EQ(v, 12.5);
  EXPECT_FALSE(lex.four_threats.find_code(key_code("abd*"), v));
}

TEST_F(LexiconFolder, LinesAreKeptUnchangedSoOddWordsAreHeldButNeverFound) {
  folder.write("five.txt",
               "HELLO\n"    // upper case: lookups build lower-case keys
               "toolong\n"  // wrong length for the set
               "cat\r\n"    // a carriage return stays part of the line
               " beach\n"   // so does a leading space
               "\n"         // an empty line is an (unreachable) empty key
               "house\n");
  ASSERT_TRUE(load().ok);
  const WordSet& five = lex.dictionary5;
  EXPECT_EQ(five.size(), 6u);
  EXPECT_TRUE(five.contains("house"));
  EXPECT_TRUE(five.contains_code(key_code("house")));
  EXPECT_TRUE(five.contains("HELLO"));  // held as the exact string ...
  for (const char* key : {"hello", "beach", "cat", "toolo"}) {  // ... but no lookup the game builds finds them
    EXPECT_FALSE(five.contains(key)) << key;
    EXPECT_FALSE(five.contains_code(key_code(key))) << key;
  }
  EXPECT_TRUE(five.contains("cat\r"));
  EXPECT_FALSE(five.contains_code(kNoCode));
}

TEST_F(LexiconFolder, EachFileFillsItsOwnTable) {
  const std::map<std::string, std::string> lines = {
      {"two.txt", "aa"},         {"three.txt", "bbb"},       {"four.txt", "cccc"},
      {"five.txt", "ddddd"},     {"common2.txt", "ee"},      {"common3.txt", "fff"},
      {"common4.txt", "gggg"},   {"twovalues.txt", "h*=1"},  {"threevalues.txt", "ii*=2"},
      {"fourvalues.txt", "jjj*=3"}, {"fivevalues.txt", "kkkk*=4"}, {"common2values.txt", "l*=5"},
      {"common3values.txt", "mm*=6"}, {"common4values.txt", "nnn*=7"}, {"common5values.txt", "oooo*=8"}};
  for (const auto& [name, line] : lines) folder.write(name, line + "\n");
  ASSERT_TRUE(load().ok);
  const WordSet* sets[] = {&lex.dictionary2, &lex.dictionary3, &lex.dictionary4, &lex.dictionary5,
                           &lex.common_dictionary2, &lex.common_dictionary3, &lex.common_dictionary4};
  const char* words[] = {"aa", "bbb", "cccc", "ddddd", "ee", "fff", "gggg"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(sets[i]->size(), 1u) << words[i];
    EXPECT_TRUE(sets[i]->contains(words[i])) << words[i];
  }
  const ThreatTable* tables[] = {&lex.two_threats,        &lex.three_threats,        &lex.four_threats,
                                 &lex.five_threats,       &lex.common_two_threats,   &lex.common_three_threats,
                                 &lex.common_four_threats, &lex.common_five_threats};
  const char* keys[] = {"h*", "ii*", "jjj*", "kkkk*", "l*", "mm*", "nnn*", "oooo*"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(tables[i]->size(), 1u) << keys[i];
    EXPECT_EQ(tables[i]->find(keys[i]), double(i + 1)) << keys[i];
  }
}

// A missing file, or one that cannot be read (here a folder in its place),
// stops the load and names the file and the folder.
TEST(LexiconLoadFailure, AnUnreadableFileIsReportedByNameAndFolder) {
  struct Case {
    const char* file;
    bool as_folder;
  };
  for (const Case& c : {Case{"two.txt", false}, Case{"common3.txt", false}, Case{"fivevalues.txt", true},
                        Case{"common5values.txt", false}}) {
    SCOPED_TRACE(c.file);
    TempFolder data;
    for (const char* name : kLexiconFiles) data.write(name, "");
    std::filesystem::remove(data.path() / c.file);
    if (c.as_folder) std::filesystem::create_directory(data.path() / c.file);
    Lexicon lex;
    const LexiconLoadResult r = load_lexicon(data.str(), lex);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.missing_file, c.file);
    EXPECT_EQ(r.folder, data.str());
    EXPECT_NE(r.message().find(std::string("'") + c.file + "'"), std::string::npos) << r.message();
    EXPECT_NE(r.message().find(data.str()), std::string::npos) << r.message();
  }
}

TEST_F(LexiconFolder, TheFirstUnreadableFileInReadingOrderIsNamed) {
  std::filesystem::remove(folder.path() / "threevalues.txt");
  std::filesystem::remove(folder.path() / "common4.txt");
  const LexiconLoadResult r = load();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.missing_file, "common4.txt");
  EXPECT_TRUE(LexiconLoadResult{}.message().empty());
}

TEST(LexiconFolderSearch, ExplicitThenBesideTheExecutableThenItsShareFolderThenInstalled) {
  TempFolder root;
  const std::string bin = (root.path() / "bin").string();
  std::filesystem::create_directory(bin);
  EXPECT_EQ(find_lexicon_folder("/my/words", bin), "/my/words");

  const std::string installed = find_lexicon_folder("", bin);  // nothing beside it yet
  EXPECT_NE(installed, bin + "/data");

  // Only the two places beside the executable are looked at: not data/ a
  // level up, and a path that cannot be examined falls through instead of throwing.
  std::filesystem::create_directory(root.path() / "data");
  root.write("data/two.txt", "ab\n");
  EXPECT_EQ(find_lexicon_folder("", bin), installed);
  EXPECT_EQ(find_lexicon_folder("", root.str() + "/" + std::string(300, 'x')), installed);

  // An installed tree moved anywhere: share/flipword/ beside bin/, with or
  // without the trailing slash the platform's base path carries.
  std::filesystem::create_directories(root.path() / "share" / "flipword");
  EXPECT_EQ(find_lexicon_folder("", bin), installed);  // a folder without the words is passed over
  root.write("share/flipword/two.txt", "ab\n");
  const std::string share = (root.path() / "share" / "flipword").string();
  EXPECT_EQ(find_lexicon_folder("", bin), share);
  EXPECT_EQ(find_lexicon_folder("", bin + "/"), share);

  // A build's data/ beside the executable comes first.
  std::filesystem::create_directory(root.path() / "bin" / "data");
  root.write("bin/data/two.txt", "ab\n");
  EXPECT_EQ(find_lexicon_folder("", bin), bin + "/data");
}

}  // namespace
