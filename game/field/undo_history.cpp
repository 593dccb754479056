#include "game/field/undo_history.h"

#include <utility>

void UndoHistory::Push(WorldSnapshot snapshot) {
  if (snapshots_.size() == kCapacity) snapshots_.pop_front();
  snapshots_.push_back(std::move(snapshot));
}

std::optional<WorldSnapshot> UndoHistory::Pop() {
  if (snapshots_.empty()) return std::nullopt;
  WorldSnapshot newest = std::move(snapshots_.back());
  snapshots_.pop_back();
  return newest;
}
