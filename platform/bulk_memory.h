#pragma once

#include <cstddef>

namespace plat {

// Blocks of at least this many bytes (pictures, whole data files) are mapped straight from the system, except
// under the address sanitizer, where every block comes from operator new so that overruns are still caught.
inline constexpr std::size_t kBulkBlockBytes = 256 << 10;
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMapsBulkBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMapsBulkBlocks = false;
#else
inline constexpr bool kMapsBulkBlocks = true;
#endif
#else
inline constexpr bool kMapsBulkBlocks = true;
#endif

// A block of `bytes` that the program is about to write whole. A mapped block gets its pages in one call
// rather than one fault at a time as they are first written, on huge pages where the system offers them: on a
// virtual machine a fault can cost as much as writing its page many times over. Smaller blocks come from
// operator new. Throws std::bad_alloc when there is no memory for it.
void* AllocateBulk(std::size_t bytes);
// Gives back a block from AllocateBulk of the same size.
void FreeBulk(void* block, std::size_t bytes) noexcept;

// std::allocator's interface over AllocateBulk: vectors of pixels and file bytes start with their pages.
template <typename T>
class BulkAllocator {
 public:
  using value_type = T;

  BulkAllocator() = default;
  template <typename U>
  BulkAllocator(const BulkAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(AllocateBulk(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { FreeBulk(block, count * sizeof(T)); }

  template <typename U>
  bool operator==(const BulkAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace plat
