#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "stagemap/stage_map_types.h"

// One undo step of the edit phase: both layers as they were before a placement and the tool it took.
struct WorldSnapshot {
  LowerLayer lower;
  EdgeLayer edges;
  std::array<bool, kToolCount> taken{};
};

// The undo steps of the edit phase, newest last. It keeps the newest 50: a step beyond them drops the
// oldest, whose tool use then comes back only when the edit phase starts again. The steps' layers are
// kept for reuse once taken out, so that recording a step copies cells and allocates nothing.
class UndoHistory {
 public:
  static constexpr size_t kCapacity = 50;

  void Push(const LowerLayer& lower, const EdgeLayer& edges, const std::array<bool, kToolCount>& taken);
  // The newest step, taken out of the history and valid until the next Push; null when it is empty.
  const WorldSnapshot* Pop();
  void Clear() { size_ = 0; }
  size_t Size() const { return size_; }

 private:
  std::vector<WorldSnapshot> slots_;  // a ring of up to kCapacity steps, from the oldest on
  size_t oldest_ = 0;
  size_t size_ = 0;
};
