// Integer arithmetic that stops at the limits of int, for numbers that come from the server.
#pragma once

#include <cstdint>
#include <limits>

namespace velk::sat {

inline constexpr int kMin = std::numeric_limits<int>::min();
inline constexpr int kMax = std::numeric_limits<int>::max();

constexpr int narrow(std::int64_t value) { return value < kMin ? kMin : value > kMax ? kMax : static_cast<int>(value); }

// Cuts toward zero; not-a-number gives 0.
constexpr int toInt(double value) {
  if (value != value) return 0;
  return value <= kMin ? kMin : value >= kMax ? kMax : static_cast<int>(value);
}

constexpr int add(int a, int b) { return narrow(std::int64_t{a} + b); }
constexpr int sub(int a, int b) { return narrow(std::int64_t{a} - b); }
constexpr int mul(int a, int b) { return narrow(std::int64_t{a} * b); }
constexpr int neg(int a) { return sub(0, a); }

// part x 100 / whole, not capped; 0 when the whole is 0.
constexpr int percent(int part, std::int64_t whole) {
  return whole == 0 ? 0 : narrow(std::int64_t{part} * 100 / whole);
}

}  // namespace velk::sat
