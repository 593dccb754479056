/*
 * Checks that bulk blocks with sizes around the block size and around 2 MiB can be written to
 * their last byte and are aligned for any scalar type, both when new and when given out again
 * after freeing.
 */
#include "platform/bulk_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

const std::size_t kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

TEST(BulkMemory, EveryBlockCanBeWrittenToItsLastByteWhenNewAndAfterOthersWereGivenBack) {
  constexpr std::size_t kHuge = 2 << 20;
  const std::size_t sizes[] = {
      1,           plat::kBulkBlockBytes - 1, plat::kBulkBlockBytes, plat::kBulkBlockBytes + 1, kHuge - 1, kHuge,
      kHuge + 128, 2 * kHuge + kPage + 128};
  // The second round starts only after every size has been freed once, so it also covers blocks
  // that are handed out again.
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

}  // namespace
