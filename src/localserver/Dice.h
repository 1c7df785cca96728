// The server's random numbers: the same seed gives the same game on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>

namespace velk::server {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : mState(seed) {}

  // From 0 to count - 1; 0 when count is not positive.
  int below(int count);
  // Both ends included.
  int between(int low, int high) { return low + below(high - low + 1); }
  bool chance(int percent) { return below(100) < percent; }

  // A key of the map, each as likely as its value; 0 for an empty map.
  int weighted(const std::map<int, int>& weights);

  // The list must not be empty.
  template <class List>
  const auto& pick(const List& list) {
    return *std::next(std::begin(list), below(static_cast<int>(std::size(list))));
  }

 private:
  std::uint64_t mState;
};

}  // namespace velk::server
