// The word sets and threat tables give exactly the answers of plain string
// sets and maps, through the string lookups and the code lookups alike.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lexicon/lexicon.h"

namespace {

TEST(KeyCode, PacksLettersAndStarAndRejectsEverythingElse) {
  EXPECT_EQ(key_code("a"), 1u);
  EXPECT_EQ(key_code("*"), 27u);
  EXPECT_EQ(key_code("ab"), (1u << 5) | 2u);
  EXPECT_EQ(key_code("zzzzzz"), 26u << 25 | 26u << 20 | 26u << 15 | 26u << 10 | 26u << 5 | 26u);
  for (const char* key : {"", "A", "Ab", "a b", "ab\r", "abcdefg", "é"}) EXPECT_EQ(key_code(key), kNoCode) << key;
  // Length is part of the code: a key and the same key with a leading 'a' differ.
  EXPECT_NE(key_code("b"), key_code("ab"));
  EXPECT_NE(key_code("*a"), key_code("a*"));
}

// Random keys drawn from a small alphabet so that repeats, near neighbours and
// keys without a code all occur; enough of them to make the tables grow.
std::string random_key(std::mt19937& rng) {
  static const std::string alphabet = "abcez*E!";
  std::uniform_int_distribution<int> len(0, 7), pick(0, static_cast<int>(alphabet.size()) - 1);
  std::uniform_int_distribution<int> odd(0, 9);
  std::string key;
  const int n = len(rng);
  for (int i = 0; i < n; ++i) {
    char c = alphabet[pick(rng)];
    if ((c == 'E' || c == '!') && odd(rng) != 0) c = 'a';  // keep keys without a code rare, as in real files
    key += c;
  }
  return key;
}

TEST(WordSet, AnswersLikeAStringSet) {
  std::mt19937 rng(7);
  WordSet set;
  std::unordered_set<std::string> reference;
  for (int i = 0; i < 20000; ++i) {
    const std::string key = random_key(rng);
    set.insert(key);
    reference.insert(key);
  }
  EXPECT_EQ(set.size(), reference.size());
  for (int i = 0; i < 40000; ++i) {
    const std::string key = random_key(rng);
    const bool expected = reference.count(key) != 0;
    ASSERT_EQ(set.contains(key), expected) << '"' << key << '"';
    const std::uint32_t code = key_code(key);
    if (code != kNoCode) {
      ASSERT_EQ(set.contains_code(code), expected) << '"' << key << '"';
    }
  }
}

TEST(ThreatTable, AnswersLikeAStringMapKeepingTheFirstValue) {
  std::mt19937 rng(11);
  ThreatTable table;
  std::unordered_map<std::string, double> reference;
  for (int i = 0; i < 20000; ++i) {
    const std::string key = random_key(rng);
    const double value = i * 0.25;
    table.insert(key, std::to_string(value));
    reference.emplace(key, value);
  }
  EXPECT_EQ(table.size(), reference.size());
  for (int i = 0; i < 40000; ++i) {
    const std::string key = random_key(rng);
    const auto it = reference.find(key);
    const std::optional<double> expected = it == reference.end() ? std::nullopt : std::optional(it->second);
    ASSERT_EQ(table.find(key), expected) << '"' << key << '"';
    const std::uint32_t code = key_code(key);
    if (code == kNoCode) continue;
    double value = -1;
    ASSERT_EQ(table.find_code(code, value), expected.has_value()) << '"' << key << '"';
    if (expected) {
      ASSERT_EQ(value, *expected);
    }
  }
}

// The text after '=' reads as the C library reads a number at its start.
TEST(ThreatTable, ValueTextConvertsAsANumberAtItsStart) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"12.5", 12.5}, {"16.00", 16.0}, {"100.00", 100.0}, {"0.5", 0.5},
                        {"+3", 3.0},    {" 4.5", 4.5},   {"7.5x", 7.5},     {"1=2", 1.0},
                        {"", 0.0},      {"abc", 0.0}};
  for (const Case& c : cases) {
    ThreatTable table;
    table.insert("ab*", c.text);
    EXPECT_EQ(table.find("ab*"), c.value) << '"' << c.text << '"';
  }
}

TEST(Tables, EmptyTablesFindNothing) {
  const WordSet set;
  const ThreatTable table;
  double v = 0;
  EXPECT_FALSE(set.contains("ab"));
  EXPECT_FALSE(set.contains_code(key_code("ab")));
  EXPECT_FALSE(set.contains("AB"));
  EXPECT_FALSE(table.find_code(key_code("a*"), v));
  EXPECT_EQ(table.find("A*"), std::nullopt);
}

}  // namespace
