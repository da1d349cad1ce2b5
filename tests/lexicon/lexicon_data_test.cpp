// The shipped lexicon files: their forms, their consistency, and a few values
// worked out by hand from the tile set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lexicon/lexicon.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(FLIPWORD_SOURCE_DIR) / "data";

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> read_lines(const std::string& name) {
  const std::string text = read_text(kData / name);
  EXPECT_TRUE(text.empty() || text.back() == '\n') << name << " must end with a line break";
  EXPECT_EQ(text.find('\r'), std::string::npos) << name << " must have LF line endings";
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string reversed(std::string s) {
  std::reverse(s.begin(), s.end());
  return s;
}

struct Length {
  int n;
  const char* full;
  const char* common;  // nullptr: no common list is shipped
  const char* full_values;
  const char* common_values;
};
const Length kLengths[] = {{2, "two.txt", "common2.txt", "twovalues.txt", "common2values.txt"},
                           {3, "three.txt", "common3.txt", "threevalues.txt", "common3values.txt"},
                           {4, "four.txt", "common4.txt", "fourvalues.txt", "common4values.txt"},
                           {5, "five.txt", nullptr, "fivevalues.txt", "common5values.txt"}};

// A word list: lower-case a-z words of its length, sorted, no repeats.
std::set<std::string> checked_words(const std::string& name, int n) {
  const std::regex form("[a-z]{" + std::to_string(n) + "}");
  const std::vector<std::string> lines = read_lines(name);
  EXPECT_FALSE(lines.empty()) << name;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(std::regex_match(lines[i], form)) << name << ": '" << lines[i] << "'";
    if (i > 0) {
      EXPECT_LT(lines[i - 1], lines[i]) << name << ": not sorted or repeated";
    }
  }
  return {lines.begin(), lines.end()};
}

// A threat table: "pattern=value" lines, sorted by pattern, each pattern of N
// characters with one '*', each value with two decimals in (0, 100].
std::map<std::string, std::string> checked_values(const std::string& name, int n) {
  const std::regex form("([a-z*]{" + std::to_string(n) + "})=([0-9]+\\.[0-9]{2})");
  std::map<std::string, std::string> table;
  std::string previous;
  for (const std::string& line : read_lines(name)) {
    std::smatch m;
    if (!std::regex_match(line, m, form)) {
      ADD_FAILURE() << name << ": '" << line << "'";
      continue;
    }
    const std::string key = m[1], value = m[2];
    EXPECT_EQ(std::count(key.begin(), key.end(), '*'), 1) << name << ": " << key;
    EXPECT_LT(previous, key) << name << ": not sorted or repeated";
    previous = key;
    const double v = std::stod(value);
    EXPECT_GT(v, 0.0) << name << ": " << line;
    EXPECT_LE(v, 100.0) << name << ": " << line;
    table[key] = value;
  }
  EXPECT_FALSE(table.empty()) << name;
  for (const auto& [key, value] : table) {
    const auto mirror = table.find(reversed(key));
    if (mirror == table.end()) {
      ADD_FAILURE() << name << ": no mirror for " << key;
    } else {
      EXPECT_EQ(mirror->second, value) << name << ": " << key << " and its mirror";
    }
  }
  return table;
}

// The table's patterns are exactly those that some word completes, read
// forwards or backwards: a table left stale by a change to its list fails here.
void expect_patterns_match_words(const std::map<std::string, std::string>& table,
                                 const std::set<std::string>& words, const std::string& name) {
  std::set<std::string> patterns;
  for (const std::string& word : words) {
    for (const std::string& reading : {word, reversed(word)}) {
      for (std::size_t i = 0; i < reading.size(); ++i) {
        std::string p = reading;
        p[i] = '*';
        patterns.insert(p);
      }
    }
  }
  std::set<std::string> keys;
  for (const auto& kv : table) keys.insert(kv.first);
  std::vector<std::string> extra, missing;
  std::set_difference(keys.begin(), keys.end(), patterns.begin(), patterns.end(), std::back_inserter(extra));
  std::set_difference(patterns.begin(), patterns.end(), keys.begin(), keys.end(), std::back_inserter(missing));
  EXPECT_TRUE(extra.empty()) << name << ": " << extra.size() << " patterns no word completes, e.g. " << extra.front();
  EXPECT_TRUE(missing.empty()) << name << ": " << missing.size() << " patterns missing, e.g. " << missing.front();
}

TEST(LexiconData, EveryFileIsShipped) {
  for (const char* name : kLexiconFiles) EXPECT_TRUE(std::filesystem::is_regular_file(kData / name)) << name;
  const std::string notice = read_text(kData / "NOTICE");
  for (const char* credit : {"Kevin Atkinson", "WordNet", "Geoff Kuenning"})
    EXPECT_NE(notice.find(credit), std::string::npos) << credit;
}

TEST(LexiconData, ListsAndTablesAreWellFormedAndAgree) {
  for (const Length& len : kLengths) {
    SCOPED_TRACE(len.full);
    const std::set<std::string> full = checked_words(len.full, len.n);
    expect_patterns_match_words(checked_values(len.full_values, len.n), full, len.full_values);
    const auto common_values = checked_values(len.common_values, len.n);
    if (len.common) {
      const std::set<std::string> common = checked_words(len.common, len.n);
      EXPECT_TRUE(std::includes(full.begin(), full.end(), common.begin(), common.end()))
          << len.common << " has words missing from " << len.full;
      EXPECT_LT(common.size(), full.size());
      expect_patterns_match_words(common_values, common, len.common_values);
    }
  }
}

// Values worked out by hand: 100 x (tiles expected to have a fitting face) / 50,
// with tile 40's faces q or x (front) and z or j (back), each half the time.
TEST(LexiconData, HandCheckedThreatValues) {
  struct Case {
    const char* file;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"twovalues.txt", "q*", "16.00"},     // only "qi": the 8 tiles with an i
      {"twovalues.txt", "*q", "16.00"},     // its mirror
      {"threevalues.txt", "*ua", "3.00"},   // "qua", and "auk" read backwards: 1 k tile + q half the time
      {"fourvalues.txt", "*uiz", "1.00"},   // only "quiz": tile 40 shows q half the time
      {"fourvalues.txt", "*azz", "13.00"},  // "jazz" and "razz": 6 r tiles + j half the time
  };
  for (const Case& c : cases) {
    const std::string prefix = std::string(c.key) + "=";
    const std::vector<std::string> lines = read_lines(c.file);
    const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
    ASSERT_NE(it, lines.end()) << c.key;
    EXPECT_EQ(*it, prefix + c.value);
  }
}

TEST(LexiconData, LoadsCompletelyAndEveryEntryIsFound) {
  Lexicon lex;
  const LexiconLoadResult result = load_lexicon(kData.string(), lex);
  ASSERT_TRUE(result.ok) << result.message();
  const WordSet* sets[] = {&lex.words[2], &lex.words[3], &lex.words[4], &lex.words[5],
                           &lex.common_words[2], &lex.common_words[3], &lex.common_words[4]};
  for (int i = 0; i < 7; ++i) {
    const std::vector<std::string> lines = read_lines(kLexiconFiles[i]);
    EXPECT_EQ(sets[i]->size(), lines.size()) << kLexiconFiles[i];
    for (const std::string& word : lines) ASSERT_TRUE(sets[i]->contains_code(key_code(word))) << word;
  }
  const ThreatTable* tables[] = {&lex.threats[2],         &lex.threats[3],        &lex.threats[4],
                                 &lex.threats[5],        &lex.common_threats[2],   &lex.common_threats[3],
                                 &lex.common_threats[4], &lex.common_threats[5]};
  for (int i = 0; i < 8; ++i) {
    const std::vector<std::string> lines = read_lines(kLexiconFiles[7 + i]);
    EXPECT_EQ(tables[i]->size(), lines.size()) << kLexiconFiles[7 + i];
    for (const std::string& line : lines) {
      const std::size_t eq = line.find('=');
      double v = 0;
      ASSERT_TRUE(tables[i]->find_code(key_code(line.substr(0, eq)), v)) << line;
      ASSERT_EQ(v, std::stod(line.substr(eq + 1))) << line;
    }
  }
  EXPECT_TRUE(lex.words[3].contains("cat"));
  EXPECT_TRUE(lex.words[2].contains("qi"));
  EXPECT_FALSE(lex.common_words[2].contains("qi"));
  EXPECT_FALSE(lex.words[3].contains("CAT"));
}

}  // namespace
