#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/maps/level_source.h"

namespace assetgen {

inline constexpr int kStageCount = 5;
inline constexpr int kLevelsPerStage = 7;

// The map of a level as the game loads it: paper in its five pictures and the edge pieces laid as the
// game lays them, both from a generator with a fixed seed so every run gives the same map.
StageMap TiledStageMap(const LevelSource& level);

// The file name the game opens for a level, under mapdata/.
std::string StageMapPath(int stage, int level);

// The text of every stage map file, by its path in the data folder, from the level sources.
struct StageMapFile {
  std::string path;
  std::string text;
};
std::vector<StageMapFile> BuildStageMaps(const std::vector<LevelSource>& levels);

}  // namespace assetgen
