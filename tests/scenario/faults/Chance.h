// Seeded draws, and the environment variables that set a run's seed and length.
#pragma once

#include <iterator>
#include <random>

#include "support/main/Environment.h"

namespace velk {

// The same on every standard library, which the distributions of <random> are not.
class Chance {
 public:
  explicit Chance(int seed) : mEngine(seed) {}

  int below(int limit) { return static_cast<int>(mEngine() % static_cast<unsigned>(limit)); }
  int between(int least, int most) { return least + below(most - least + 1); }
  bool oneIn(int times) { return below(times) == 0; }
  float share() { return static_cast<float>(below(1 << 20)) / (1 << 20); }

  template <class Range>
  const auto& pick(const Range& range) {
    return *std::next(std::begin(range), below(static_cast<int>(std::size(range))));
  }

 private:
  std::mt19937 mEngine;
};

inline int firstSeed() { return settingOr("VELK_MONKEY_SEED", 0); }

}  // namespace velk
