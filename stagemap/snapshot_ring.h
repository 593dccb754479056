#pragma once

#include <cstddef>
#include <vector>

// Undo levels, newest last, each a `Level`: what one program keeps of its map per level. Past the capacity
// a new level takes the place of the oldest. A level taken out keeps its room for the next one, so that
// recording copies cells and allocates nothing once the room is made.
template <typename Level>
class SnapshotRing {
 public:
  explicit SnapshotRing(size_t capacity) : capacity_(capacity) { levels_.reserve(capacity); }

  // The place of a new newest level, for the caller to fill.
  Level& Push() {
    if (size_ == capacity_) {
      oldest_ = (oldest_ + 1) % capacity_;
      --size_;
    }
    // The room grows a level at a time until it is full; only then does the oldest level move on.
    const size_t index = (oldest_ + size_) % capacity_;
    if (index == levels_.size()) levels_.emplace_back();
    ++size_;
    return levels_[index];
  }

  // The newest level, taken out and valid until the next Push; null when there is none.
  const Level* Pop() {
    if (size_ == 0) return nullptr;
    --size_;
    return &levels_[(oldest_ + size_) % capacity_];
  }

  void Clear() { size_ = 0; }
  size_t Size() const { return size_; }

 private:
  size_t capacity_;
  std::vector<Level> levels_;  // ring of up to capacity_ levels, from the oldest on
  size_t oldest_ = 0;
  size_t size_ = 0;
};
