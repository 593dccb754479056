#pragma once

#include <array>

#include "stagemap/snapshot_ring.h"
#include "stagemap/stage_map_types.h"

// One undo step of the edit phase: both layers as they were before a placement and the tool it took.
struct WorldSnapshot {
  LowerLayer lower;
  EdgeLayer edges;
  std::array<bool, kToolCount> taken{};
};

// The undo steps of the edit phase, newest last. It keeps the newest 50: a step beyond them drops the
// oldest, whose tool use then comes back only when the edit phase starts again.
inline constexpr size_t kUndoSteps = 50;
using UndoHistory = SnapshotRing<WorldSnapshot>;
