// The server's random numbers, with which team mates replay the same fight.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace velk {

// Which number a roll gets depends on every draw before it, so a draw counts even when its value is not used.
class RandomList {
 public:
  void assign(std::vector<int> numbers) {
    mRandList = std::move(numbers);
    mRandIndex = 0;
  }

  // The next number, round and round. Without a list it is -1, which sends a roll to the local generator.
  int GetSvrRand() {
    if (mRandList.empty()) return -1;
    const int number = mRandList[mRandIndex];
    skip(1);
    return number;
  }

  void skip(std::size_t draws) {
    if (!mRandList.empty()) mRandIndex = (mRandIndex + draws) % mRandList.size();
  }

  int index() const { return static_cast<int>(mRandIndex); }

 private:
  std::vector<int> mRandList;
  std::size_t mRandIndex = 0;
};

}  // namespace velk
