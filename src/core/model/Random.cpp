#include "core/model/Random.h"

#include <cstdlib>

namespace velk::GameTools {
namespace {

int valueOrDraw(int r) {
  if (r >= 0) return r;
  lrand48();  // a draw takes two values and uses the second
  return static_cast<int>(lrand48());
}

}  // namespace

void SeedRand(std::int64_t seed) { srand48(static_cast<long>(seed)); }

bool GetRand(int chance, int base, int r) { return base != 0 && valueOrDraw(r) % base < chance; }

int GetRandNum(int n, int r) { return n == 0 ? 0 : valueOrDraw(r) % n; }

}  // namespace velk::GameTools
