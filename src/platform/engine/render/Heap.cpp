#include "platform/engine/render/Heap.h"

#include <array>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velk::Heap {
namespace {

// For a new page of glyphs, the driver's copy of it, and what else a panel takes as it opens.
constexpr std::size_t kReadyBlocks = 4;
constexpr std::size_t kReadyBlockBytes = 3 << 19;
constexpr std::size_t kPageBytes = 4096;

}  // namespace

void keepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestBlock);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

void prepareRoom() {
  std::array<std::unique_ptr<volatile char[]>, kReadyBlocks> blocks;
  for (auto& block : blocks) {
    block.reset(new char[kReadyBlockBytes]);
    for (std::size_t byte = 0; byte < kReadyBlockBytes; byte += kPageBytes) block[byte] = 0;
  }
}

void giveBack() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace velk::Heap
