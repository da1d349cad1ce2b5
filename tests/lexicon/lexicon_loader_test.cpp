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
  EXPECT_EQ(lex.threats[4].find("abc*"), 12.5);
  EXPECT_EQ(lex.threats[4].find("ab*c"), 1.0);
  EXPECT_EQ(lex.threats[4].find("ab*c=1"), std::nullopt);
  EXPECT_EQ(lex.threats[4].find("a*cd"), 7.25);
  EXPECT_EQ(lex.threats[4].find("no equals"), std::nullopt);
  EXPECT_EQ(lex.threats[4].find(""), std::nullopt);
  EXPECT_EQ(lex.threats[4].size(), 3u);

  double v = 0;
  ASSERT_TRUE(lex.threats[4].find_code(key_code("abc*"), v));
  EXPECT_EQ(v, 12.5);
  EXPECT_FALSE(lex.threats[4].find_code(key_code("abd*"), v));
}

TEST_F(LexiconFolder, LinesAreKeptUnchangedSoOddWordsAreHeldButNeverFound) {
  folder.write("five.txt",
               "HELLO\n"    // upper case: lookups build lower-case keys
               "toolong\n"  // wrong length for the set
               "cat\r\r\n"  // one carriage return ends the line with the line feed; another stays
               " beach\n"   // so does a leading space
               "\n"         // an empty line is an (unreachable) empty key
               "house\n");
  ASSERT_TRUE(load().ok);
  const WordSet& five = lex.words[5];
  EXPECT_EQ(five.size(), 6u);  // "cat\r" counts, "cat" does not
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

// Files saved with Windows line ends load the very words and values of the same
// files with plain line feeds, a last line without an end included.
TEST_F(LexiconFolder, WindowsLineEndsLoadTheSameWordsAndValues) {
  folder.write("three.txt", "cat\r\ndog\r\nowl\r");
  folder.write("threevalues.txt", "ca*=40\r\n*at=12.5\r\n");
  ASSERT_TRUE(load().ok);
  for (const char* word : {"cat", "dog", "owl"}) {
    EXPECT_TRUE(lex.words[3].contains(word)) << word;
    EXPECT_TRUE(lex.words[3].contains_code(key_code(word))) << word;
  }
  EXPECT_EQ(lex.words[3].size(), 3u);
  EXPECT_EQ(lex.threats[3].find("ca*"), 40.0);
  EXPECT_EQ(lex.threats[3].find("*at"), 12.5);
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
  const WordSet* sets[] = {&lex.words[2], &lex.words[3], &lex.words[4], &lex.words[5],
                           &lex.common_words[2], &lex.common_words[3], &lex.common_words[4]};
  const char* words[] = {"aa", "bbb", "cccc", "ddddd", "ee", "fff", "gggg"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(sets[i]->size(), 1u) << words[i];
    EXPECT_TRUE(sets[i]->contains(words[i])) << words[i];
  }
  const ThreatTable* tables[] = {&lex.threats[2],        &lex.threats[3],        &lex.threats[4],
                                 &lex.threats[5],       &lex.common_threats[2],   &lex.common_threats[3],
                                 &lex.common_threats[4], &lex.common_threats[5]};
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
