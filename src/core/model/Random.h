// Every random decision of the client. `r` is a value from a fight's list, or negative to draw one here.
#pragma once

#include <cstdint>

namespace velk::GameTools {

void SeedRand(std::int64_t seed);

// True `chance` times in `base`.
bool GetRand(int chance, int base, int r = -1);

// From 0 to n - 1.
int GetRandNum(int n, int r = -1);

}  // namespace velk::GameTools
