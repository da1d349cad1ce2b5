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

void select_tables(const Lexicon& lex, int difficulty, TableSelection& sel) {
  const bool full_threats = difficulty >= 10, full_words = difficulty >= 8;
  for (int L = 2; L <= 5; ++L) {
    sel.own_threats[L] = full_threats ? &lex.threats[L] : &lex.common_threats[L];
    sel.own_words[L] = full_words || L == 5 ? &lex.words[L] : &lex.common_words[L];
  }
  sel.strategy_varies = (difficulty >= 5 && difficulty <= 7) ? 1 : 0;
}
