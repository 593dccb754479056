#include "platform/prefaulted_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace plat {

namespace {

constexpr std::size_t kHugePageBytes = 2 << 20;

bool IsMapped(std::size_t bytes) { return kMapsLargeBlocks && bytes >= kMappedBlockBytes; }

std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

std::size_t MappedLength(std::size_t bytes) {
  return RoundUp(bytes, static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)));
}

// A mapping of `length` bytes that starts on a huge page boundary, so that its whole huge pages can be huge:
// a larger mapping cut down at both ends.
void* MapHugeAligned(std::size_t length) {
  const std::size_t mapped = length + kHugePageBytes;
  void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto raw_start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t start = RoundUp(raw_start, kHugePageBytes);
  if (start > raw_start) ::munmap(raw, start - raw_start);
  const std::uintptr_t tail = start + length;
  const std::uintptr_t raw_end = raw_start + mapped;
  if (raw_end > tail) ::munmap(reinterpret_cast<void*>(tail), raw_end - tail);
  void* block = reinterpret_cast<void*>(start);
  ::madvise(block, length, MADV_HUGEPAGE);
  return block;
}

void* MapPrefaulted(std::size_t bytes) {
  const std::size_t length = MappedLength(bytes);
  void* block = length >= kHugePageBytes
                    ? MapHugeAligned(length)
                    : ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == nullptr || block == MAP_FAILED) throw std::bad_alloc();
  // A system that cannot populate in advance leaves the pages to be made as they are first written.
  ::madvise(block, length, MADV_POPULATE_WRITE);
  return block;
}

}  // namespace

void* AllocatePrefaulted(std::size_t bytes) { return IsMapped(bytes) ? MapPrefaulted(bytes) : ::operator new(bytes); }

void FreePrefaulted(void* block, std::size_t bytes) noexcept {
  if (IsMapped(bytes)) {
    ::munmap(block, MappedLength(bytes));
  } else {
    ::operator delete(block);
  }
}

}  // namespace plat
