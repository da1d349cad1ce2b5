#pragma once
// The game's one random generator. Seeded from the clock at start-up, or from
// --seed for reproducible runs; every random choice of the game goes through it.
#include <cstdint>
#include <random>
#include <vector>

class Rng {
 public:
  explicit Rng(std::uint64_t seed = 1) { seed_with(seed); }
  void seed_with(std::uint64_t seed) { gen_.seed(seed); }

  // Uniform integer in [lo, hi], both ends included (lo <= hi).
  int irandom_range(int lo, int hi) {
    if (hi < lo) return lo;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection sampling keeps the draw exactly uniform and portable.
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t v;
    do { v = gen_(); } while (v >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(v % span));
  }
  // Uniform real in [lo, hi).
  double random_range(double lo, double hi) {
    double u = static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740992.0);
    return lo + (hi - lo) * u;
  }
  // One of the values, each with equal chance.
  template <class T>
  const T& choose(const std::vector<T>& values) {
    return values[static_cast<std::size_t>(irandom_range(0, static_cast<int>(values.size()) - 1))];
  }
  // Fisher-Yates shuffle with this generator.
  template <class It>
  void shuffle(It first, It last) {
    auto n = last - first;
    for (auto i = n - 1; i > 0; --i) {
      auto j = irandom_range(0, static_cast<int>(i));
      std::swap(first[i], first[j]);
    }
  }

 private:
  std::mt19937_64 gen_;
};
