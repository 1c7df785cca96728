// The one source of the wall clock and of random seeds, so that a test can set both. Safe from any thread.
#pragma once

#include <cstdint>

namespace velk::Clock {

// Milliseconds since 1970.
std::int64_t nowMs();

// The time in seconds.
std::int64_t seed();

// Stops the clock at the given time; from then on only `advance` moves it.
void fix(std::int64_t ms);
void advance(std::int64_t ms);

// Back to the system's clock.
void release();

}  // namespace velk::Clock
