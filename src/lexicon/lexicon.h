#pragma once
// The game's vocabulary: word sets of two to five letters and threat tables
// that weigh unfinished word patterns (one letter replaced by '*').
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "lexicon/code_table.h"

// Keys of up to six characters pack into a code: 'a'-'z' are 1 to 26 and '*'
// is 27, five bits each, first character highest. Distinct keys give distinct
// codes; a key with any other character has no code (kNoCode) and is found only
// through the string lookups.
inline constexpr std::uint32_t kNoCode = 0xFFFFFFFFu;
constexpr std::uint32_t symbol_code(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<std::uint32_t>(c - 'a' + 1) : c == '*' ? 27u : kNoCode;
}
constexpr std::uint32_t key_code(std::string_view key) {
  if (key.empty() || key.size() > 6) return kNoCode;
  std::uint32_t code = 0;
  for (char c : key) {
    std::uint32_t s = symbol_code(c);
    if (s == kNoCode) return kNoCode;
    code = (code << 5) | s;
  }
  return code;
}

// Membership of exact strings. Lookups build lower-case keys, so a word loaded
// in upper case or of another length is held but never found.
// Keys with a code live in a table keyed by the code; the rare others (upper
// case, stray characters, longer than six) in a plain string set, so that the
// answers are exactly those of a set of strings.
class WordSet {
 public:
  void insert(std::string_view word);
  bool contains(std::string_view word) const;
  bool contains_code(std::uint32_t code) const { return codes_.find(code) != nullptr; }  // the same answer for key_code(word)
  std::size_t size() const { return codes_.size() + others_.size(); }
  void reserve(std::size_t count) { codes_.reserve(count); }

 private:
  CodeTable<NoValue> codes_;
  std::unordered_set<std::string> others_;
};

// Pattern key -> value. The value is the text after the first '=', converted
// to a real once when the key is added (the same number a conversion at each
// use would give); adding a key already present keeps the first value. Keys
// are stored as for WordSet.
class ThreatTable {
 public:
  void insert(std::string_view key, std::string_view value_text);
  std::optional<double> find(std::string_view key) const;
  bool find_code(std::uint32_t code, double& value) const {  // the same answer for key_code(key)
    const double* v = codes_.find(code);
    if (v) value = *v;
    return v != nullptr;
  }
  std::size_t size() const { return codes_.size() + others_.size(); }
  void reserve(std::size_t count) { codes_.reserve(count); }

 private:
  CodeTable<double> codes_;
  std::unordered_map<std::string, double> others_;
};

// Every table by word length, at index 2 to 5 (0 and 1 stay empty).
struct Lexicon {
  std::array<WordSet, 6> words;         // every word of each length
  std::array<WordSet, 5> common_words;  // the common words of two to four letters
  std::array<ThreatTable, 6> threats;         // the value of each pattern of a length's words
  std::array<ThreatTable, 6> common_threats;  // the same for the common words
};

// The tables the computer consults in the current match, chosen by level, by
// word length (2 to 5).
struct TableSelection {
  std::array<const WordSet*, 6> own_words{};        // its own words are rated by; [5] always words[5]
  std::array<const ThreatTable*, 6> own_threats{};  // its own patterns are rated by
  int strategy_varies = 0;  // 1: the strategy weight is varied move by move
};

// Level 10: the full threat tables; 9 to 1 the common ones. Levels 10 to 8
// rate their own words by the full sets, 7 to 1 by the common sets; five-letter
// words have no common set. The strategy weight varies exactly at levels 5, 6 and 7.
void select_tables(const Lexicon& lex, int difficulty, TableSelection& sel);

// The fifteen files, in the order they are read.
inline constexpr const char* kLexiconFiles[15] = {
    "two.txt", "three.txt", "four.txt", "five.txt", "common2.txt", "common3.txt", "common4.txt",
    "twovalues.txt", "threevalues.txt", "fourvalues.txt", "fivevalues.txt",
    "common2values.txt", "common3values.txt", "common4values.txt", "common5values.txt"};

struct LexiconLoadResult {
  bool ok = true;
  std::string missing_file;  // the file that could not be read
  std::string folder;        // the folder it was looked for in
  std::string message() const;
};

// Reads the fifteen files from `folder`. Every line is added unchanged (no
// trimming, no change of case); a value line splits at its first '='. A line
// ends at '\n' or "\r\n".
LexiconLoadResult load_lexicon(const std::string& folder, Lexicon& lex);
// The text of each of the fifteen files, in that order, without making tables;
// stops at the first file that cannot be read.
LexiconLoadResult read_lexicon_texts(const std::string& folder,
                                     std::array<std::string, std::size(kLexiconFiles)>& texts);
// Adds the text of the file kLexiconFiles[index] to its table, as loading does.
void add_lexicon_text(int index, std::string_view text, Lexicon& lex);

// Where the data lives: the explicit folder if given, else data/ beside the
// executable (a build), else ../share/flipword/ from it (an installed tree,
// wherever it was moved), else the share folder of the configured prefix.
std::string find_lexicon_folder(const std::string& explicit_folder, const std::string& executable_dir);
