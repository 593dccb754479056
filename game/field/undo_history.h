#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>

#include "stagemap/stage_map_types.h"

// One undo step of the edit phase: both layers as they were before a placement and the tool it took.
struct WorldSnapshot {
  LowerLayer lower;
  EdgeLayer edges;
  std::array<bool, kToolCount> taken{};
};

// The undo steps of the edit phase, newest last. It keeps the newest 50: a step beyond them drops the
// oldest, whose tool use then comes back only when the edit phase starts again.
class UndoHistory {
 public:
  static constexpr size_t kCapacity = 50;

  void Push(WorldSnapshot snapshot);
  // The newest step, taken out of the history; nothing when it is empty.
  std::optional<WorldSnapshot> Pop();
  void Clear() { snapshots_.clear(); }
  size_t Size() const { return snapshots_.size(); }

 private:
  std::deque<WorldSnapshot> snapshots_;
};
