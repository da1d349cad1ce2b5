#include "lexicon/lexicon.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

void WordSet::insert(std::string_view word) { words_.emplace(word); }
bool WordSet::contains(std::string_view word) const { return words_.count(std::string(word)) != 0; }

namespace {
std::string decode(std::uint32_t code) {
  std::string s;
  while (code) {
    std::uint32_t v = code & 31u;
    s.insert(s.begin(), v == 27 ? '*' : static_cast<char>('a' + v - 1));
    code >>= 5;
  }
  return s;
}
}  // namespace

bool WordSet::contains_code(std::uint32_t code) const { return code != kNoCode && contains(decode(code)); }
bool ThreatTable::find_code(std::uint32_t code, double& value) const {
  if (code == kNoCode) return false;
  auto v = find(decode(code));
  if (v) value = *v;
  return v.has_value();
}

void ThreatTable::insert(std::string_view key, std::string_view value_text) {
  if (values_.count(std::string(key))) return;
  values_.emplace(std::string(key), std::strtod(std::string(value_text).c_str(), nullptr));
}
std::optional<double> ThreatTable::find(std::string_view key) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return std::nullopt;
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

std::string LexiconLoadResult::message() const {
  if (ok) return {};
  return "Cannot read the word file '" + missing_file + "' in the folder '" + folder + "'.";
}

namespace {
bool read_lines(const std::filesystem::path& path, auto&& add) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) add(line);
  return !in.bad();
}
}  // namespace

LexiconLoadResult load_lexicon(const std::string& folder, Lexicon& lex) {
  WordSet* words[7] = {&lex.dictionary2, &lex.dictionary3, &lex.dictionary4, &lex.dictionary5,
                       &lex.common_dictionary2, &lex.common_dictionary3, &lex.common_dictionary4};
  ThreatTable* tables[8] = {&lex.two_threats, &lex.three_threats, &lex.four_threats, &lex.five_threats,
                            &lex.common_two_threats, &lex.common_three_threats, &lex.common_four_threats,
                            &lex.common_five_threats};
  const std::filesystem::path dir(folder);
  for (int i = 0; i < 15; ++i) {
    const auto path = dir / kLexiconFiles[i];
    bool ok;
    if (i < 7) {
      ok = read_lines(path, [&](const std::string& line) { words[i]->insert(line); });
    } else {
      ok = read_lines(path, [&](const std::string& line) {
        auto eq = line.find('=');
        if (eq == std::string::npos) return;  // an empty key no lookup builds
        tables[i - 7]->insert(std::string_view(line).substr(0, eq), std::string_view(line).substr(eq + 1));
      });
    }
    if (!ok) return {false, kLexiconFiles[i], folder};
  }
  return {};
}

std::string find_lexicon_folder(const std::string& explicit_folder, const std::string& executable_dir) {
  if (!explicit_folder.empty()) return explicit_folder;
  namespace fs = std::filesystem;
  if (!executable_dir.empty()) {
    fs::path beside = fs::path(executable_dir) / "data";
    if (fs::exists(beside / kLexiconFiles[0])) return beside.string();
    fs::path above = fs::path(executable_dir) / ".." / "data";
    if (fs::exists(above / kLexiconFiles[0])) return above.string();
  }
#ifdef FLIPWORD_SHARE_DIR
  return FLIPWORD_SHARE_DIR;
#else
  return "data";
#endif
}
