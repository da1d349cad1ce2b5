// The lexicon's load time and lookup speed, each beside a baseline of plain
// std::unordered_set/map keyed by std::string, measured in the same run.
//
// The lookup keys mimic the computer's move rating: board windows of two to
// five letters, a quarter of them real words (or real patterns) and the rest
// strings drawn from the tile letters, which are nearly always misses.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lexicon/lexicon.h"

namespace {

const std::string kDataDir = std::string(FLIPWORD_SOURCE_DIR) + "/data";

// The plain structures, loaded line by line as a straightforward loader would.
struct BaselineLexicon {
  // Indexed by position in kLexiconFiles, not by word length: files 0 to 6 land here and files 7
  // to 14 in values[0] to values[7]. The full tables come first, so a lookup for length n uses
  // slot n - 2.
  std::unordered_set<std::string> words[7];
  std::unordered_map<std::string, double> values[8];
};

// Stops at the first file that does not open and returns false, leaving the tables read before it
// filled.
bool load_baseline(BaselineLexicon& lex) {
  for (int i = 0; i < 15; ++i) {
    std::ifstream in(kDataDir + "/" + kLexiconFiles[i]);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
      if (i < 7) {
        lex.words[i].insert(line);
      } else if (auto eq = line.find('='); eq != std::string::npos) {
        // A repeated key keeps its first value, because emplace does not overwrite. The number is
        // parsed in place from just after the '=', and an empty value gives 0.
        lex.values[i - 7].emplace(line.substr(0, eq), std::strtod(line.c_str() + eq + 1, nullptr));
      }
    }
  }
  return true;
}

// Loaded on the first call and then shared, so the lookup benchmarks pay for loading once, before
// their timed loops. A failed load is only reported on stderr and the benchmark still runs.
const Lexicon& real_lexicon() {
  static const Lexicon lex = [] {
    Lexicon l;
    if (!load_lexicon(kDataDir, l).ok) std::fprintf(stderr, "cannot load %s\n", kDataDir.c_str());
    return l;
  }();
  return lex;
}

const BaselineLexicon& baseline_lexicon() {
  static const BaselineLexicon lex = [] {
    BaselineLexicon l;
    if (!load_baseline(l)) std::fprintf(stderr, "cannot load %s\n", kDataDir.c_str());
    return l;
  }();
  return lex;
}

// A word line has no '=', so find gives npos and substr keeps the whole line; a value line is cut
// to its key. A file that cannot be opened gives an empty list.
std::vector<std::string> file_keys(const char* name) {
  std::vector<std::string> keys;
  std::ifstream in(kDataDir + "/" + name);
  for (std::string line; std::getline(in, line);) keys.push_back(line.substr(0, line.find('=')));
  return keys;
}

// Holds the key both as text and as its packed code, worked out beforehand, so that the code
// lookups are timed without the packing.
struct Probe {
  int length;  // 2 to 5
  std::string key;
  std::uint32_t code;
};

// 4096 probes cycling through the lengths 2 to 5. With `pattern`, one
// position of each probe is '*'.
std::vector<Probe> make_probes(bool pattern) {
  // The letters of the 50 tiles, so that random windows look like boards.
  static const std::string tile_letters =
      "efhiosodesabarilirucawiniseyasltenatoredunoleralep"
      "itonapagegothkldvfwteadlncrsbmqzhstrgtmnioaeonueei";
  // Both lists run from length 2 to 5, so that index n - 2 finds the file for length n.
  const char* word_files[4] = {"two.txt", "three.txt", "four.txt", "five.txt"};
  const char* value_files[4] = {"twovalues.txt", "threevalues.txt", "fourvalues.txt", "fivevalues.txt"};
  std::vector<std::string> real[4];
  for (int i = 0; i < 4; ++i) real[i] = file_keys(pattern ? value_files[i] : word_files[i]);

  // The fixed seed gives each call with the same pattern flag the same probes, so the lookups
  // being compared work through identical keys.
  std::mt19937 rng(2024);
  std::vector<Probe> probes;
  for (int i = 0; i < 4096; ++i) {
    // The length follows i: 2, 3, 4, 5, then 2 again, which makes 1024 probes of each.
    const int n = 2 + i % 4;
    std::string key;
    // When no keys of this length were read, the probe falls back to random letters, which also
    // avoids a modulo by zero.
    if (rng() % 4 == 0 && !real[n - 2].empty()) {
      key = real[n - 2][rng() % real[n - 2].size()];
    } else {
      for (int k = 0; k < n; ++k) key += tile_letters[rng() % tile_letters.size()];
      if (pattern) key[rng() % n] = '*';
    }
    probes.push_back({n, key, key_code(key)});
  }
  return probes;
}

// Expects the hits of a single pass, not of the whole run: 1024 hits in 4096 probes give a rate of
// 0.25. The inverted rate shows time per lookup instead of lookups per second.
void report_per_lookup(benchmark::State& state, std::size_t probes, std::size_t hits) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * probes));
  state.counters["per_lookup"] = benchmark::Counter(static_cast<double>(state.iterations() * probes),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(probes);
}

// --- loading ---

void BM_LexiconLoad(benchmark::State& state) {
  // The lexicon is built and destroyed inside the loop, so the time includes freeing it; the
  // baseline's loop does the same.
  for (auto _ : state) {
    Lexicon lex;
    const LexiconLoadResult r = load_lexicon(kDataDir, lex);
    if (!r.ok) state.SkipWithError(r.message().c_str());
    benchmark::DoNotOptimize(lex);
  }
}
BENCHMARK(BM_LexiconLoad)->Unit(benchmark::kMillisecond);

void BM_LexiconLoadBaseline(benchmark::State& state) {
  for (auto _ : state) {
    BaselineLexicon lex;
    if (!load_baseline(lex)) state.SkipWithError("cannot load the data");
    benchmark::DoNotOptimize(lex);
  }
}
BENCHMARK(BM_LexiconLoadBaseline)->Unit(benchmark::kMillisecond);

// --- word membership ---

void BM_WordLookup(benchmark::State& state) {
  const Lexicon& lex = real_lexicon();
  const std::vector<Probe> probes = make_probes(false);
  std::size_t hits = 0;
  for (auto _ : state) {
    // Reset on each pass, so that the count left after the loop covers one pass, as
    // report_per_lookup needs.
    hits = 0;
    for (const Probe& p : probes) hits += lex.words[p.length].contains_code(p.code);
    benchmark::DoNotOptimize(hits);
  }
  report_per_lookup(state, probes.size(), hits);
}
BENCHMARK(BM_WordLookup);

// The same through the string lookup, which packs the key first.
void BM_WordLookupString(benchmark::State& state) {
  const Lexicon& lex = real_lexicon();
  const std::vector<Probe> probes = make_probes(false);
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const Probe& p : probes) hits += lex.words[p.length].contains(p.key);
    benchmark::DoNotOptimize(hits);
  }
  report_per_lookup(state, probes.size(), hits);
}
BENCHMARK(BM_WordLookupString);

void BM_WordLookupBaseline(benchmark::State& state) {
  const BaselineLexicon& lex = baseline_lexicon();
  const std::vector<Probe> probes = make_probes(false);
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    // The baseline's array starts at length 2, whereas lex.words in the game's lexicon is indexed
    // by the length itself.
    for (const Probe& p : probes) hits += lex.words[p.length - 2].count(p.key);
    benchmark::DoNotOptimize(hits);
  }
  report_per_lookup(state, probes.size(), hits);
}
BENCHMARK(BM_WordLookupBaseline);

// --- threat values ---

void BM_ThreatLookup(benchmark::State& state) {
  const Lexicon& lex = real_lexicon();
  const std::vector<Probe> probes = make_probes(true);
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    double sum = 0;
    for (const Probe& p : probes) {
      // Left unset, and read only after find_code has returned true.
      double v;
      if (lex.threats[p.length].find_code(p.code, v)) {
        ++hits;
        sum += v;
      }
    }
    // Summing the values and keeping the sum makes each hit read its value, so the compiler cannot
    // reduce the work to a membership test.
    benchmark::DoNotOptimize(sum);
  }
  report_per_lookup(state, probes.size(), hits);
}
BENCHMARK(BM_ThreatLookup);

void BM_ThreatLookupString(benchmark::State& state) {
  const Lexicon& lex = real_lexicon();
  const std::vector<Probe> probes = make_probes(true);
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    double sum = 0;
    for (const Probe& p : probes) {
      // Looks up by the text key and gets an optional back; the gap to BM_ThreatLookup is the cost
      // of not having the code ready.
      if (auto v = lex.threats[p.length].find(p.key)) {
        ++hits;
        sum += *v;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  report_per_lookup(state, probes.size(), hits);
}
BENCHMARK(BM_ThreatLookupString);

void BM_ThreatLookupBaseline(benchmark::State& state) {
  const BaselineLexicon& lex = baseline_lexicon();
  const std::vector<Probe> probes = make_probes(true);
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    double sum = 0;
    for (const Probe& p : probes) {
      // Slots 0 to 3 are the full tables, matching lex.threats[2] to [5] in the other two threat
      // benchmarks; the common ones are not probed.
      const auto& table = lex.values[p.length - 2];
      if (auto it = table.find(p.key); it != table.end()) {
        ++hits;
        sum += it->second;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  report_per_lookup(state, probes.size(), hits);
}
BENCHMARK(BM_ThreatLookupBaseline);

}  // namespace
