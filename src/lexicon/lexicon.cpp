#include "lexicon/lexicon.h"
#include "base/real_number.h"

#include <charconv>
#include <cstdlib>

void WordSet::insert(std::string_view word) {
  const std::uint32_t code = key_code(word);
  if (code != kNoCode) {
    codes_.insert(code);
  } else {
    others_.emplace(word);
  }
}

bool WordSet::contains(std::string_view word) const {
  const std::uint32_t code = key_code(word);
  if (code != kNoCode) return contains_code(code);
  return !others_.empty() && others_.count(std::string(word)) != 0;
}

namespace {
// The value as the C library reads a number at the start of the text (what a
// conversion at each use would give), taking the allocation-free path for
// the plain decimals that the value files hold.
double value_of(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = read_real(text.data(), end, value);
  if (ec == std::errc() && ptr == end) return value;
  return std::strtod(std::string(text).c_str(), nullptr);
}
}  // namespace

void ThreatTable::insert(std::string_view key, std::string_view value_text) {
  const std::uint32_t code = key_code(key);
  if (code != kNoCode) {
    auto [slot, added] = codes_.insert(code);
    if (added) *slot = value_of(value_text);
  } else {
    others_.emplace(std::string(key), value_of(value_text));  // keeps a value already there
  }
}

std::optional<double> ThreatTable::find(std::string_view key) const {
  const std::uint32_t code = key_code(key);
  double value;
  if (code != kNoCode) {
    if (find_code(code, value)) return value;
    return std::nullopt;
  }
  if (others_.empty()) return std::nullopt;
  auto it = others_.find(std::string(key));
  if (it == others_.end()) return std::nullopt;
  return it->second;
}

const WordSet& Lexicon::dictionary(int L) const {
  switch (L) {
    case 2: return dictionary2;
    case 3: return dictionary3;
    case 4: return dictionary4;
    default: return dictionary5;
  }
}
const ThreatTable& Lexicon::full_threats(int L) const {
  switch (L) {
    case 2: return two_threats;
    case 3: return three_threats;
    case 4: return four_threats;
    default: return five_threats;
  }
}
const WordSet& TableSelection::score_map(int L) const {
  return L == 2 ? *score_map2 : L == 3 ? *score_map3 : *score_map4;
}
const ThreatTable& TableSelection::threat_map(int L) const {
  return L == 2 ? *threat_map2 : L == 3 ? *threat_map3 : L == 4 ? *threat_map4 : *threat_map5;
}

void select_tables(const Lexicon& lex, int difficulty, TableSelection& sel) {
  const bool full_threats = difficulty >= 10;
  sel.threat_map2 = full_threats ? &lex.two_threats : &lex.common_two_threats;
  sel.threat_map3 = full_threats ? &lex.three_threats : &lex.common_three_threats;
  sel.threat_map4 = full_threats ? &lex.four_threats : &lex.common_four_threats;
  sel.threat_map5 = full_threats ? &lex.five_threats : &lex.common_five_threats;
  const bool full_words = difficulty >= 8;
  sel.score_map2 = full_words ? &lex.dictionary2 : &lex.common_dictionary2;
  sel.score_map3 = full_words ? &lex.dictionary3 : &lex.common_dictionary3;
  sel.score_map4 = full_words ? &lex.dictionary4 : &lex.common_dictionary4;
  sel.varydif = (difficulty >= 5 && difficulty <= 7) ? 1 : 0;
}
