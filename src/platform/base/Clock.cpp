/*
 * Returns the system's time, or a stored one while the clock is fixed; both settings are atomics
 * shared by all threads.
 */
#include "platform/base/Clock.h"

#include <atomic>
#include <chrono>

namespace velk::Clock {
namespace {

std::atomic<bool> gFixed = false;
std::atomic<std::int64_t> gFixedMs = 0;

}  // namespace

std::int64_t nowMs() {
  using namespace std::chrono;
  if (gFixed) return gFixedMs;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t seed() { return nowMs() / 1000; }

// The time is stored before the flag, so a thread that sees the clock fixed cannot read the time
// from before this call.
void fix(std::int64_t ms) {
  gFixedMs = ms;
  gFixed = true;
}

void advance(std::int64_t ms) { gFixedMs += ms; }

void release() { gFixed = false; }

}  // namespace velk::Clock
