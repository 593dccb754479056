// The stage maps of the built data folder: one for every level, each read back unchanged by the editor,
// loaded by the game, and cleared by the creature's own walk once the level's intended tools are placed,
// for every seed tried; without them the walk does not clear it for all of those seeds.
#include "tools/assetgen/maps/stage_maps.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "built_data.h"
#include "editor/model/editor_map_reader.h"
#include "editor/model/editor_map_writer.h"
#include "platform/files.h"
#include "support/run_fixture.h"

namespace {

using assetgen::LevelSource;

constexpr std::array<uint32_t, 5> kSeeds = {1, 7, 42, 1234, 31337};
// Long enough for the creature to walk 400 cells.
constexpr int kFrameLimit = 400 * 25;

const std::vector<LevelSource>& Levels() {
  static const std::vector<LevelSource> levels =
      assetgen::ReadLevelSources(assetgen::LevelSourceFolder(), assetgen::kStageCount);
  return levels;
}

std::vector<uint8_t> BuiltMap(int stage, int level) {
  const auto bytes = plat::Files(assets_test::BuiltDataFolder()).ReadAll(assetgen::StageMapPath(stage, level));
  return bytes ? *bytes : std::vector<uint8_t>{};
}

TEST(StageMaps, EveryStageHasItsSevenLevelsInTheBuiltFolder) {
  std::set<std::pair<int, int>> levels;
  for (const LevelSource& level : Levels()) levels.insert({level.stage, level.level});
  for (int stage = 0; stage < assetgen::kStageCount; ++stage) {
    for (int level = 1; level <= assetgen::kLevelsPerStage; ++level) {
      EXPECT_EQ(levels.count({stage, level}), 1u) << "stage " << stage << " level " << level;
      EXPECT_FALSE(BuiltMap(stage, level).empty()) << assetgen::StageMapPath(stage, level);
    }
  }
  EXPECT_EQ(Levels().size(), static_cast<size_t>(assetgen::kStageCount * assetgen::kLevelsPerStage));
}

TEST(StageMaps, TheEditorReadsEachMapBackToTheSameBytes) {
  plat::LcgRandom random;
  for (const LevelSource& level : Levels()) {
    const std::vector<uint8_t> bytes = BuiltMap(level.stage, level.level);
    const std::string text(bytes.begin(), bytes.end());
    const std::optional<StageMap> map = ReadEditorMap(text, random);
    ASSERT_TRUE(map) << assetgen::StageMapPath(level.stage, level.level);
    EXPECT_EQ(WriteEditorMap(*map), text) << assetgen::StageMapPath(level.stage, level.level);
    EXPECT_LE(std::max(map->width, map->height), 20);
  }
}

TEST(StageMaps, SourcesThatMakeNoLevelAreRefused) {
  const std::vector<std::string> damaged = {
      "#S.E#\n",                                   // a picture before any level
      "level 1\n#S.E#\n#..#\n",                    // rows of different widths
      "level 1\n#S.Q.E#\n",                        // an unknown cell
      "level 1\n#S.S.E#\n",                        // two starts
      "level 1\n#S.1.E#\n",                        // a gate without its partner
      "level 1\ntools dig=1 spade=2\n#S.E#\n",     // an unknown tool
      "level 1\n#S..E#\nsolution dig\n",           // a placement without a cell
      "level 1\n#S..E#\nsolution sideways 2,0\n",  // an unknown placement
      "level 1\n#S..E#\nsolution dig 9,0\n",       // a placement outside the level
      "level 1\ntools dig=two\n#S.E#\n",           // a limit that is not a number
      "level 1\ntools dig=101\n#S.E#\n",           // a limit beyond the editor's range
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    EXPECT_THROW(assetgen::ParseStageSource(0, text), std::runtime_error);
  }
}

class StageMapRun : public run_test::RunTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  const LevelSource& Source() const {
    for (const LevelSource& level : Levels()) {
      if (level.stage == GetParam().first && level.level == GetParam().second) return level;
    }
    throw std::logic_error("no source for the level");
  }

  // Loads the built map afresh, places the solution's tools when asked, and lets the creature walk until
  // the run ends or the frames run out. The player is taken to shoot every enemy the moment it appears, so
  // what is measured is the puzzle itself, not what the enemies drop.
  void Run(uint32_t seed, bool solved) {
    const LevelSource& level = Source();
    // The name the play scene opens.
    Load("mapdata\\data" + std::to_string(level.stage) + "_" + std::to_string(level.level) + ".vmz",
         BuiltMap(level.stage, level.level));
    if (solved) PlaceSolution(level);
    random.Seed(seed);
    play.SetCreature(creature.get());
    ASSERT_TRUE(play.Start());
    RunUntil(
        [&] {
          play.GetEnemies().Clear();
          return Ended();
        },
        kFrameLimit);
  }

  // Each placement as the edit phase makes it: the tool's rules and its uses decide.
  void PlaceSolution(const LevelSource& level) {
    for (const assetgen::ToolPlacement& placement : level.solution) {
      world.SetSelectedKind(placement.kind);
      world.SetOneWayCode(placement.tile);
      const CellKind under = WorldKind(placement.cell.x, placement.cell.y);
      ASSERT_TRUE(world.UseTool(under)) << "placement at " << placement.cell.x << "," << placement.cell.y;
      world.SetCell(placement.cell.x, placement.cell.y);
    }
  }
};

TEST_P(StageMapRun, LoadsAndIsSolved) {
  const LevelSource& level = Source();
  for (const uint32_t seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Run(seed, true);
    EXPECT_EQ(world.GetStartCell(), level.map.start);
    EXPECT_EQ(world.GetEndCell(), level.map.end);
    EXPECT_TRUE(play.IsCleared());
    EXPECT_FALSE(play.IsFailed());
  }
}

TEST_P(StageMapRun, IsNotClearedForEverySeedWithoutTools) {
  int cleared = 0;
  for (const uint32_t seed : kSeeds) {
    Run(seed, false);
    cleared += play.IsCleared() ? 1 : 0;
  }
  EXPECT_LT(cleared, static_cast<int>(kSeeds.size()));
}

std::vector<std::pair<int, int>> AllLevels() {
  std::vector<std::pair<int, int>> levels;
  for (int stage = 0; stage < assetgen::kStageCount; ++stage) {
    for (int level = 1; level <= assetgen::kLevelsPerStage; ++level) levels.push_back({stage, level});
  }
  return levels;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, StageMapRun, testing::ValuesIn(AllLevels()),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                           return "Stage" + std::to_string(info.param.first) + "Level" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
