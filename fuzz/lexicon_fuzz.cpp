// Fuzzes the lexicon loader: any text as any of the fifteen files. Checks that
// every line is held as loading promises, and that the same file with Windows
// line ends loads the very same words and values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "lexicon/lexicon.h"

namespace {

// A broken property names itself and stops the run, so that the fuzzer keeps the input.
void fail_check(const char* what, int line) {
  std::fprintf(stderr, "%s:%d: the check %s failed\n", __FILE__, line, what);
  std::abort();
}
#define check(ok) ((ok) ? void() : fail_check(#ok, __LINE__))

// The lines as loading sees them: split at '\n', one '\r' before it dropped.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(pos, end - pos));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    pos = end + 1;
  }
  return out;
}

std::string with_windows_ends(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

const WordSet& word_set(const Lexicon& lex, int i) {
  const WordSet* sets[7] = {&lex.words[2], &lex.words[3], &lex.words[4], &lex.words[5],
                            &lex.common_words[2], &lex.common_words[3], &lex.common_words[4]};
  return *sets[i];
}
const ThreatTable& table(const Lexicon& lex, int i) {
  const ThreatTable* tables[8] = {&lex.threats[2], &lex.threats[3], &lex.threats[4], &lex.threats[5],
                                  &lex.common_threats[2], &lex.common_threats[3], &lex.common_threats[4],
                                  &lex.common_threats[5]};
  return *tables[i - 7];
}

bool same_value(std::optional<double> a, std::optional<double> b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || *a == *b || (*a != *a && *b != *b);  // NaN equals NaN here
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const int index = in.below(15);
  const std::string text = in.rest();
  Lexicon plain, windows;
  add_lexicon_text(index, text, plain);
  add_lexicon_text(index, with_windows_ends(text), windows);

  const std::vector<std::string> lines = lines_of(text);
  if (index < 7) {
    const WordSet& set = word_set(plain, index);
    check(set.size() <= lines.size());
    check(word_set(windows, index).size() == set.size());
    for (const std::string& line : lines) {
      check(set.contains(line));
      check(word_set(windows, index).contains(line));
      const std::uint32_t code = key_code(line);
      if (code != kNoCode) check(set.contains_code(code));
    }
  } else {
    const ThreatTable& t = table(plain, index);
    check(t.size() <= lines.size());
    check(table(windows, index).size() == t.size());
    for (const std::string& line : lines) {
      const std::size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = line.substr(0, eq);
      check(t.find(key).has_value());
      check(same_value(t.find(key), table(windows, index).find(key)));
    }
  }
  return 0;
}
