#include "editor/model/edit_history.h"

EditHistory::EditHistory() : levels_(std::make_unique<std::array<Level, kCapacity>>()) {}

void EditHistory::Record(const LowerLayer& lower, const EdgeLayer& edges) {
  if (count_ == kCapacity) {
    oldest_ = (oldest_ + 1) % kCapacity;
    --count_;
  }
  Level& level = LevelAt(count_);
  level.lower = lower;
  level.edges = edges;
  ++count_;
}

bool EditHistory::RestoreNewest(LowerLayer& lower, EdgeLayer& edges) {
  if (count_ == 0) return false;
  --count_;
  const Level& level = LevelAt(count_);
  lower = level.lower;
  edges = level.edges;
  return true;
}
