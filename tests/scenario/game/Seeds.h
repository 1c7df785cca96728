// The seeds that the tests of the whole game play.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace velk {

// The first few, unless VELK_GAME_SEEDS names a range such as "1-200".
inline std::vector<int> seedsToPlay(int few) {
  int first = 1;
  int last = few;
  if (const char* range = std::getenv("VELK_GAME_SEEDS")) std::sscanf(range, "%d-%d", &first, &last);
  std::vector<int> seeds(std::max(last - first + 1, 0));
  std::iota(seeds.begin(), seeds.end(), first);
  return seeds;
}

}  // namespace velk
