// The process's heap, as pictures need it. They pass through buffers of megabytes, and touching new pages from the
// system costs more than decoding does.
#pragma once

#include <cstddef>

namespace velk::Heap {

// A block larger than a screenful is rare and would only leave a hole, so it comes from the system and goes back.
inline constexpr std::size_t kLargestBlock = (7 << 20) / 2;

// Makes all threads share one heap that keeps its freed pages, where the next picture finds them ready.
void keepFreedMemory();
// Sees to it that a few large blocks are free and ready. It may take several frames' time.
void prepareRoom();
// Returns the free pages to the system.
void giveBack();

}  // namespace velk::Heap
