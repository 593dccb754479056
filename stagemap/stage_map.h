#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stagemap/stage_map_types.h"

// Larger map files are refused unread: the fullest 100 by 100 map the editor writes is under half a megabyte.
inline constexpr std::uintmax_t kMaxMapFileBytes = 4 << 20;

// One level as the game reads it from a stage map file.
struct StageMap {
  int width = 0;  // cells, 1 to kMaxMapSide once loaded
  int height = 0;
  IntPoint start;
  IntPoint end;
  std::string lower_atlas;    // "image\" + the file's name; empty when it names none
  int upper_image_count = 0;  // as the file states it; nothing relies on it
  // "image\" + name, in file order, at most kMaxUpperImages; empty in the place of a refused name.
  std::vector<std::string> upper_images;
  LowerLayer lower;
  EdgeLayer edges;
  CoverLayer covers;  // set by the object points read
  std::array<MatterRecord, kMatterSlots> matters;
  int matter_count = 0;  // as the file states it; slots are found by their used flags
  GateLayer gates;
  MaxUseTable tool_uses;  // the maximums; the remaining uses belong to the edit phase

  // Empties the map in place. The layers keep their room, so that reading one map after another does not
  // allocate and clear the full layers each time.
  void Clear() {
    width = height = 0;
    start = end = IntPoint{};
    lower_atlas.clear();
    upper_image_count = 0;
    upper_images.clear();
    lower.Clear();
    edges.Clear();
    covers.Clear();
    matters.fill({});
    matter_count = 0;
    gates.Clear();
    tool_uses = {};
  }

  bool Contains(int column, int row) const { return column >= 0 && column < width && row >= 0 && row < height; }
  bool Contains(IntPoint cell) const { return Contains(cell.x, cell.y); }
  bool Contains(const MatterPoint& point) const {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(width) && point.y < static_cast<float>(height);
  }

  // Leaves out the object points outside the map, as a size line read after them may leave some.
  void DropPointsOutside() {
    for (MatterRecord& slot : matters) {
      std::erase_if(slot.points, [this](const MatterPoint& point) { return !Contains(point); });
    }
  }

  // Both sides 1 to kMaxMapSide cells, as a map file must give them before its grids.
  bool HasValidSize() const { return width >= 1 && width <= kMaxMapSide && height >= 1 && height <= kMaxMapSide; }
};
