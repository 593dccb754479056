#include "platform/prefaulted_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "platform/files.h"
#include "platform/images/image.h"

namespace {

const std::size_t kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
constexpr std::size_t kHugePage = 2 << 20;

uint8_t PatternOf(std::size_t size) { return static_cast<uint8_t>(size * 7 + 1); }

// Each block holds a pattern of its own, so a block given back, or the ends cut off a mapping to align it, that
// took part of another block shows there.
TEST(PrefaultedMemory, EveryBlockKeepsWhatIsWrittenToItsLastByteWhileOthersAreGivenBack) {
  const std::size_t sizes[] = {1,
                               plat::kMappedBlockBytes - 1,
                               plat::kMappedBlockBytes,
                               plat::kMappedBlockBytes + 1,
                               kHugePage - 1,
                               kHugePage,
                               kHugePage + 128,
                               2 * kHugePage + kPage + 128};
  for (int round = 0; round < 2; ++round) {
    std::vector<uint8_t*> blocks;
    for (std::size_t size : sizes) {
      auto* block = static_cast<uint8_t*>(plat::AllocatePrefaulted(size));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
      std::fill(block, block + size, PatternOf(size));
      blocks.push_back(block);
    }
    for (std::size_t i = 0; i < blocks.size(); i += 2) plat::FreePrefaulted(blocks[i], sizes[i]);
    for (std::size_t i = 1; i < blocks.size(); i += 2) {
      const std::size_t size = sizes[i];
      EXPECT_TRUE(std::all_of(blocks[i], blocks[i] + size, [&](uint8_t byte) { return byte == PatternOf(size); }))
          << size;
      plat::FreePrefaulted(blocks[i], size);
    }
  }
}

// Only a mapping that starts on a huge page boundary can be given whole huge pages.
TEST(PrefaultedMemory, AMappedBlockOfAHugePageOrMoreStartsOnAHugePageBoundary) {
  if (!plat::kMapsLargeBlocks) GTEST_SKIP() << "every block comes from operator new in this build";
  for (std::size_t size : {kHugePage, 2 * kHugePage + kPage + 128}) {
    void* block = plat::AllocatePrefaulted(size);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kHugePage, 0u) << size;
    plat::FreePrefaulted(block, size);
  }
}

// The callers that read pictures and files take std::bad_alloc as the sign that there was no memory for them.
TEST(PrefaultedMemory, PixelsOrFileBytesThatCannotBeMappedThrowBadAlloc) {
  if (!plat::kMapsLargeBlocks) GTEST_SKIP() << "operator new's failure is the sanitizer's in this build";
  constexpr std::size_t kMoreThanAnyAddressSpace = std::size_t{1} << 60;
  EXPECT_THROW(plat::AllocatePrefaulted(kMoreThanAnyAddressSpace), std::bad_alloc);
  plat::Pixels pixels;
  EXPECT_THROW(pixels.resize(kMoreThanAnyAddressSpace / sizeof(uint32_t)), std::bad_alloc);
  plat::FileBytes bytes;
  EXPECT_THROW(bytes.resize(kMoreThanAnyAddressSpace), std::bad_alloc);
}

}  // namespace
