// The environment variables that set the length or the seed of a long test.
#pragma once

#include <cstdlib>

namespace velk {

inline int settingOr(const char* variable, int fallback) {
  const char* value = std::getenv(variable);
  return value ? std::atoi(value) : fallback;
}

}  // namespace velk
