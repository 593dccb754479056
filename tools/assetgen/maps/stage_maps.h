#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/maps/level_source.h"

namespace assetgen {

inline constexpr int kStageCount = 5;
inline constexpr int kLevelsPerStage = 7;
// The stage the maps offered to be picked are played as.
inline constexpr int kPickedStage = 5;

// The map of a level as the game loads it: paper in its five pictures and the edge pieces laid as the
// game lays them, both from a generator with a fixed seed so every run gives the same map.
StageMap TiledStageMap(const LevelSource& level);

// The file name the game opens for a level, under mapdata/.
std::string StageMapPath(int stage, int level);
// Where a level's map lies in the data folder: a stage's level by its stage and number, a map offered to
// be picked by its own name.
std::string MapPath(const LevelSource& level);
// The editor's copy of a stage's level, in the folder the editor starts in.
std::string EditorCopyPath(const LevelSource& level);

// The text of every stage map file, by its path in the data folder, from the level sources. The levels of
// the stages are written twice: for the game and for the editor.
struct StageMapFile {
  std::string path;
  std::string text;
};
std::vector<StageMapFile> BuildStageMaps(const std::vector<LevelSource>& levels);

}  // namespace assetgen
