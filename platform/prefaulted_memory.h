#pragma once

#include <cstddef>

namespace plat {

// Blocks of at least this many bytes (pictures, whole data files) are mapped straight from the system, except
// under the address sanitizer, where every block comes from operator new so that overruns are still caught.
inline constexpr std::size_t kMappedBlockBytes = 256 << 10;
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMapsLargeBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMapsLargeBlocks = false;
#else
inline constexpr bool kMapsLargeBlocks = true;
#endif
#else
inline constexpr bool kMapsLargeBlocks = true;
#endif

// A block of `bytes` that the program is about to write whole. A mapped block gets its pages in one call
// rather than one fault at a time as they are first written, on huge pages where the system offers them: on a
// virtual machine a fault can cost as much as writing its page many times over. Smaller blocks come from
// operator new. Throws std::bad_alloc when there is no memory for it.
void* AllocatePrefaulted(std::size_t bytes);
// Gives back a block from AllocatePrefaulted of the same size.
void FreePrefaulted(void* block, std::size_t bytes) noexcept;

// std::allocator's interface over AllocatePrefaulted: a vector of pixels starts with its pages.
template <typename T>
class PrefaultedAllocator {
 public:
  using value_type = T;

  PrefaultedAllocator() = default;
  template <typename U>
  PrefaultedAllocator(const PrefaultedAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(AllocatePrefaulted(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { FreePrefaulted(block, count * sizeof(T)); }

  template <typename U>
  bool operator==(const PrefaultedAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace plat
