#pragma once

#include <array>
#include <memory>

#include "stagemap/stage_map_types.h"

// The editor's undo levels: copies of both layers, each taken just after a recorded change. All levels
// are allocated up front so recording never allocates. When all are in use a new level takes the place
// of the oldest one.
class EditHistory {
 public:
  static constexpr int kCapacity = 200;

  EditHistory();

  // Forgets every level.
  void Clear() { count_ = 0; }
  // Copies both layers into a new newest level.
  void Record(const LowerLayer& lower, const EdgeLayer& edges);
  // Takes the newest level out and copies it back into the layers; false, with nothing changed, when
  // there is none.
  bool RestoreNewest(LowerLayer& lower, EdgeLayer& edges);
  int Count() const { return count_; }

 private:
  struct Level {
    LowerLayer lower;
    EdgeLayer edges;
  };

  Level& LevelAt(int age_order) { return (*levels_)[static_cast<size_t>((oldest_ + age_order) % kCapacity)]; }

  std::unique_ptr<std::array<Level, kCapacity>> levels_;
  int oldest_ = 0;
  int count_ = 0;
};
