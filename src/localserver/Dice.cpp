#include "localserver/Dice.h"

namespace velk::server {

// A 64-bit linear congruential generator, of which only the high bits are used.
int Dice::below(int count) {
  mState = mState * 6364136223846793005U + 1442695040888963407U;
  return count > 0 ? static_cast<int>(mState >> 33) % count : 0;
}

int Dice::weighted(const std::map<int, int>& weights) {
  int total = 0;
  for (const auto& [key, weight] : weights) total += weight;
  int roll = below(total);
  for (const auto& [key, weight] : weights) {
    if ((roll -= weight) < 0) return key;
  }
  return 0;
}

}  // namespace velk::server
