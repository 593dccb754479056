/*
 * Supplies the level tests with the level list and built map bytes, and drives a RunTest fixture
 * through one try of a level. LoadLevel opens the built map under its game path. Place or
 * PlaceAtRandom then put tools down through the world's own edit calls, and Run starts play and
 * steps frames until the run ends. For each try the calls must come in that order, because
 * placements change the loaded world and Run plays whatever the world then holds.
 */
#include "level_runs.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "built_data.h"
#include "platform/files.h"
#include "stagemap/cell_kind.h"
#include "stagemap/stage_map.h"
#include "tools/assetgen/maps/stage_maps.h"

namespace assets_test {

using assetgen::LevelSource;
using assetgen::ToolPlacement;

// The vector is built once, on the first call: the stage sources first, then the picked sources
// appended after them. Later calls return the same vector.
const std::vector<LevelSource>& DefaultLevels() {
  static const std::vector<LevelSource> levels = [] {
    std::vector<LevelSource> all = assetgen::ReadLevelSources(assetgen::LevelSourceFolder(), assetgen::kStageCount);
    for (LevelSource& picked : assetgen::ReadPickedSources(assetgen::LevelSourceFolder(), assetgen::kPickedStage)) {
      all.push_back(std::move(picked));
    }
    return all;
  }();
  return levels;
}

std::vector<uint8_t> BuiltMap(const LevelSource& level) {
  const auto bytes = plat::Files(BuiltDataFolder()).ReadAll(assetgen::MapPath(level), kMaxMapFileBytes);
  // When ReadAll yields nothing the result is an empty vector, and LoadLevel passes that on to
  // Load unchanged.
  return bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>{};
}

std::string LevelName(const LevelSource& level) {
  if (level.name.empty()) return "Stage" + std::to_string(level.stage) + "Level" + std::to_string(level.level);
  std::string name = level.name;
  // Only the first character is capitalised, so the name "canyon" gives "PickedCanyon". An empty
  // name never reaches here because it returns above.
  name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  return "Picked" + name;
}

void LevelRunTest::LoadLevel(const LevelSource& level) {
  // The name the play scene opens, with the game's own folder separator.
  std::string name = assetgen::MapPath(level);
  std::replace(name.begin(), name.end(), '/', '\\');
  Load(name, BuiltMap(level));
}

bool LevelRunTest::Place(const std::vector<ToolPlacement>& placements) {
  for (const ToolPlacement& placement : placements) {
    // Kind and tile are set before UseTool so that the check sees this placement's tool. The cell
    // is written only after UseTool accepts it, and the first refusal stops the remaining
    // placements.
    world.SetSelectedKind(placement.kind);
    world.SetOneWayCode(placement.tile);
    if (!world.UseTool(WorldKind(placement.cell.x, placement.cell.y))) return false;
    world.SetCell(placement.cell.x, placement.cell.y);
  }
  return true;
}

void LevelRunTest::PlaceAtRandom(const std::vector<ToolPlacement>& placements, std::mt19937& chooser) {
  for (ToolPlacement placement : placements) {
    // A dig opens paper; every other tool goes on empty ground, which earlier digs may have made.
    const CellKind needed = placement.kind == CellKind::kEmpty ? CellKind::kPaper : CellKind::kEmpty;
    std::vector<IntPoint> cells;
    for (int row = 0; row < world.GetHeight(); ++row) {
      for (int column = 0; column < world.GetWidth(); ++column) {
        const LowerShellCell& lower = world.GetLowerLayer().At(column, row);
        const IntPoint cell{column, row};
        // Candidates exclude covered cells and the start and end cells. The list is rebuilt for
        // each placement because the previous placement may have changed the lower layer.
        if (lower.kind == needed && !world.GetCovers().At(column, row).covered && cell != world.GetStartCell() &&
            cell != world.GetEndCell()) {
          cells.push_back(cell);
        }
      }
    }
    // With no free cell this tool is skipped, so a random try can end up with fewer tools than the
    // written solution.
    if (cells.empty()) continue;
    // One chooser is shared by every placement, so the same seed and the same levels give the same
    // cells and directions each time.
    placement.cell = cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(chooser)];
    if (placement.kind == CellKind::kOneWay) {
      placement.tile = kOneWayTiles[std::uniform_int_distribution<size_t>(0, kOneWayTiles.size() - 1)(chooser)];
    }
    // The result of Place is ignored: a refused tool simply leaves the world as it was.
    Place({placement});
  }
}

LevelRunTest::Outcome LevelRunTest::Run(uint32_t seed, int frame_limit) {
  random.Seed(seed);
  play.SetCreature(creature.get());
  if (!play.Start()) return Outcome::kUnfinished;
  frames_taken_ = RunUntil(
      [&] {
        // Enemies are removed on every frame before Ended is checked, so the outcome depends only
        // on the creature's walk. frames_taken_ keeps the count RunUntil returns.
        play.GetEnemies().Clear();
        return Ended();
      },
      frame_limit);
  if (play.IsFailed()) return Outcome::kFailed;
  return play.IsCleared() ? Outcome::kCleared : Outcome::kUnfinished;
}

}  // namespace assets_test
