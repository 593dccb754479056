#include "game/field/undo_history.h"

void UndoHistory::Push(const LowerLayer& lower, const EdgeLayer& edges, const std::array<bool, kToolCount>& taken) {
  if (size_ == kCapacity) {
    oldest_ = (oldest_ + 1) % kCapacity;
    --size_;
  }
  // The ring grows a step at a time until it is full; only then does the oldest step move on.
  const size_t index = (oldest_ + size_) % kCapacity;
  if (index == slots_.size()) slots_.emplace_back();
  WorldSnapshot& step = slots_[index];
  step.lower = lower;
  step.edges = edges;
  step.taken = taken;
  ++size_;
}

const WorldSnapshot* UndoHistory::Pop() {
  if (size_ == 0) return nullptr;
  --size_;
  return &slots_[(oldest_ + size_) % kCapacity];
}
