/*
 * Turns level sources into the map files the game and the editor load. Each level's map gets its
 * paper pictures and edge pieces from a random generator seeded by stage and level, and is then
 * written as text. The file is placed under a path built from the stage and level, or from the
 * map's own name.
 */
#include "tools/assetgen/maps/stage_maps.h"

#include "platform/random.h"
#include "stagemap/cell_kind.h"
#include "stagemap/edge_auto_tiling.h"
#include "stagemap/stage_map_writer.h"

namespace assetgen {

namespace {

constexpr uint32_t kTilingSeed = 20261214;

std::string StageMapFileName(int stage, int level) {
  return "data" + std::to_string(stage) + "_" + std::to_string(level) + ".vmz";
}

}  // namespace

StageMap TiledStageMap(const LevelSource& level) {
  StageMap map = level.map;
  plat::LcgRandom random;
  // Each level gets its own seed: stage 2, level 3 adds 203 to kTilingSeed, so reruns give
  // identical tiles.
  random.Seed(kTilingSeed + static_cast<uint32_t>(level.stage * 100 + level.level));
  // Every paper cell belongs to the paper area before any is tiled, so corners see their whole area.
  for (int row = 0; row < map.height; ++row) {
    for (int column = 0; column < map.width; ++column) {
      LowerShellCell& cell = map.lower.At(column, row);
      if (cell.kind != CellKind::kPaper) continue;
      // This draws from the same generator the tiling uses next, so changing this loop's order
      // changes the edges too.
      cell.tile = KindToTile(CellKind::kPaper, random);
      map.edges.At(column, row).used = true;
    }
  }
  EdgeAutoTiling tiling(map.lower, map.edges, map.width, map.height, random);
  for (int row = 0; row < map.height; ++row) {
    for (int column = 0; column < map.width; ++column) {
      if (map.lower.At(column, row).kind == CellKind::kPaper) tiling.TileEdgeCell(column, row);
    }
  }
  return map;
}

std::string StageMapPath(int stage, int level) { return "mapdata/" + StageMapFileName(stage, level); }

std::string MapPath(const LevelSource& level) {
  // Stage 1, level 4 becomes mapdata/data1_4.vmz, while a map named abc becomes mapdata/abc.vmz.
  return level.name.empty() ? StageMapPath(level.stage, level.level) : "mapdata/" + level.name + ".vmz";
}

std::string EditorCopyPath(const LevelSource& level) { return "data/" + StageMapFileName(level.stage, level.level); }

std::vector<StageMapFile> BuildStageMaps(const std::vector<LevelSource>& levels) {
  std::vector<StageMapFile> files;
  for (const LevelSource& level : levels) {
    std::string text = WriteStageMap(TiledStageMap(level));
    // Stage levels also get an editor copy. The text is copied for it before being moved into the
    // game's file.
    if (level.name.empty()) files.push_back({EditorCopyPath(level), text});
    files.push_back({MapPath(level), std::move(text)});
  }
  return files;
}

}  // namespace assetgen
