#include "platform/bulk_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/kept_blocks.h"

namespace {

const std::size_t kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

TEST(BulkMemory, EveryBlockCanBeWrittenToItsLastByteWhenNewAndWhenKept) {
  constexpr std::size_t kHuge = 2 << 20;
  const std::size_t sizes[] = {
      1,           plat::kBulkBlockBytes - 1, plat::kBulkBlockBytes, plat::kBulkBlockBytes + 1, kHuge - 1, kHuge,
      kHuge + 128, 2 * kHuge + kPage + 128};
  for (int round = 0; round < 2; ++round) {
    for (std::size_t size : sizes) {
      SCOPED_TRACE(size);
      auto* block = static_cast<uint8_t*>(plat::AllocateBulk(size));
      std::fill(block, block + size, static_cast<uint8_t>(size));
      EXPECT_EQ(block[size - 1], static_cast<uint8_t>(size));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
      plat::FreeBulk(block, size);
    }
  }
}

// Blocks stand for themselves here: the kept list only holds their addresses.
void* At(std::uintptr_t address) { return reinterpret_cast<void*>(address); }

TEST(KeptBlocks, ABlockGivenBackServesTheNextBlockOfExactlyItsLength) {
  plat::KeptBlocks kept;
  ASSERT_TRUE(kept.Keep(At(0x10000), 2 * kPage));
  ASSERT_TRUE(kept.Keep(At(0x20000), 3 * kPage));
  EXPECT_EQ(kept.Take(kPage), nullptr);
  EXPECT_EQ(kept.Take(3 * kPage), At(0x20000));
  EXPECT_EQ(kept.Take(3 * kPage), nullptr);  // taken once only
  EXPECT_EQ(kept.Take(2 * kPage), At(0x10000));
}

TEST(KeptBlocks, KeepsNoMoreThanItsTotalOfBytesOrOfBlocks) {
  constexpr std::size_t kQuarter = plat::KeptBlocks::kMostBytes / 4;
  plat::KeptBlocks by_bytes;
  for (std::uintptr_t i = 1; i <= 4; ++i) EXPECT_TRUE(by_bytes.Keep(At(i * 0x1000), kQuarter));
  EXPECT_FALSE(by_bytes.Keep(At(0x5), 1));
  ASSERT_NE(by_bytes.Take(kQuarter), nullptr);
  EXPECT_FALSE(by_bytes.Keep(At(0x5), kQuarter + 1));
  EXPECT_TRUE(by_bytes.Keep(At(0x5), kQuarter));

  plat::KeptBlocks by_count;
  for (std::uintptr_t i = 1; i <= plat::KeptBlocks::kMostBlocks; ++i) EXPECT_TRUE(by_count.Keep(At(i * 0x1000), kPage));
  EXPECT_FALSE(by_count.Keep(At(0x5), kPage));
  ASSERT_NE(by_count.Take(kPage), nullptr);
  EXPECT_TRUE(by_count.Keep(At(0x5), kPage));
}

}  // namespace
