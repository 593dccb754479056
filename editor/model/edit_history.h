#pragma once

#include "editor/model/gate_pairs.h"
#include "editor/model/layer_copy.h"
#include "stagemap/snapshot_ring.h"
#include "stagemap/stage_map.h"

// The editor's undo levels: both layers and the intact gate pairs, each level taken just after a recorded
// change. A level is made when first used, as large as the map it holds, and keeps its room for the levels
// that reuse it; when all 200 are in use a new level takes the place of the oldest one.
class EditHistory {
 public:
  static constexpr size_t kCapacity = 200;

  // Forgets every level with its room, which follows the next map.
  void Clear() { levels_ = SnapshotRing<Level>(kCapacity); }
  // Copies the map's layers and gate pairs into a new newest level.
  void Record(const StageMap& map);
  // Takes the newest level out and copies it back into the map. False, with nothing changed, when there is
  // none; `changed` tells whether the map differs afterwards.
  bool RestoreNewest(StageMap& map, bool& changed);
  int Count() const { return static_cast<int>(levels_.Size()); }

 private:
  struct Level {
    LayerCopy<LowerShellCell> lower;
    LayerCopy<SizzleCell> edges;
    GatePairs gates;
  };

  SnapshotRing<Level> levels_{kCapacity};
  GatePairs shown_gates_;  // the map's pairs before a restore, to tell whether it changed them
};
