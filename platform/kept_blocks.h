#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>

namespace plat {

// Mapped blocks given back, kept for the next block of the same length up to a total: a scene's pictures are
// given back as the next scene loads pictures of the same sizes, which then find their pages made.
class KeptBlocks {
 public:
  static constexpr std::size_t kMostBytes = 64 << 20;
  static constexpr std::size_t kMostBlocks = 64;

  // A kept block of exactly `length` bytes, no longer kept; nullptr when there is none.
  void* Take(std::size_t length) {
    const std::lock_guard lock(mutex_);
    Block* const end = blocks_.data() + count_;
    Block* const found = std::find_if(blocks_.data(), end, [&](const Block& b) { return b.length == length; });
    if (found == end) return nullptr;
    void* const start = found->start;
    *found = blocks_[--count_];
    bytes_ -= length;
    return start;
  }

  // False when keeping the block would pass either limit; the caller then gives it back to the system.
  bool Keep(void* start, std::size_t length) {
    const std::lock_guard lock(mutex_);
    if (count_ == kMostBlocks || bytes_ + length > kMostBytes) return false;
    blocks_[count_++] = {start, length};
    bytes_ += length;
    return true;
  }

 private:
  struct Block {
    void* start;
    std::size_t length;
  };

  std::mutex mutex_;
  std::array<Block, kMostBlocks> blocks_{};
  std::size_t count_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace plat
