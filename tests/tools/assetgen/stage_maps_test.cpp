// The stage maps of the built data folder: one for every level and for every map offered to be picked,
// each read back unchanged by the editor, loaded by the game, and cleared by the creature's own walk once
// the level's intended tools are placed, for every seed tried; without them the walk fails for some seed.
#include "tools/assetgen/maps/stage_maps.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "built_data.h"
#include "editor/model/editor_map_reader.h"
#include "level_runs.h"
#include "platform/files.h"
#include "stagemap/stage_map.h"
#include "stagemap/stage_map_writer.h"

namespace {

using assetgen::LevelSource;
using assets_test::DefaultLevels;
using assets_test::LevelName;

constexpr uint32_t kSeeds = 50;
// Long enough for the creature to walk 600 cells.
constexpr int kFrameLimit = 600 * 25;

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(StageMaps, EveryLevelIsInTheBuiltFolderAndEveryStageLevelInTheEditorsToo) {
  std::set<std::pair<int, int>> levels;
  std::set<std::string> picked;
  const plat::Files built(assets_test::BuiltDataFolder());
  for (const LevelSource& level : DefaultLevels()) {
    SCOPED_TRACE(LevelName(level));
    const std::vector<uint8_t> map = assets_test::BuiltMap(level);
    EXPECT_FALSE(map.empty());
    if (!level.name.empty()) {
      picked.insert(level.name);
      continue;
    }
    levels.insert({level.stage, level.level});
    EXPECT_EQ(built.ReadAll(assetgen::EditorCopyPath(level), kMaxMapFileBytes),
              plat::FileBytes(map.begin(), map.end()));
  }
  for (int stage = 0; stage < assetgen::kStageCount; ++stage) {
    for (int level = 1; level <= assetgen::kLevelsPerStage; ++level) {
      EXPECT_EQ(levels.count({stage, level}), 1u) << "stage " << stage << " level " << level;
    }
  }
  EXPECT_EQ(levels.size(), static_cast<size_t>(assetgen::kStageCount * assetgen::kLevelsPerStage));
  // Picked maps keep clear of the names the stages' levels are opened by.
  EXPECT_EQ(picked.size(), 3u);
  for (const std::string& name : picked) EXPECT_NE(name.rfind("data", 0), 0u) << name;
}

TEST(StageMaps, TheEditorReadsEachMapBackToTheSameBytes) {
  plat::LcgRandom random;
  int larger_than_the_field = 0;
  for (const LevelSource& level : DefaultLevels()) {
    const std::string text = Text(assets_test::BuiltMap(level));
    const std::optional<StageMap> map = ReadEditorMap(text, random);
    ASSERT_TRUE(map) << LevelName(level);
    EXPECT_EQ(WriteStageMap(*map), text) << LevelName(level);
    if (std::max(map->width, map->height) > 20) ++larger_than_the_field;
  }
  EXPECT_GE(larger_than_the_field, 10);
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
      "level 1\nname ../up\n#S.E#\n",              // a name that would leave the map folder
      "level 1\nname two words\n#S.E#\n",          // a name of two words
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    EXPECT_THROW(assetgen::ParseStageSource(0, text), std::runtime_error);
  }
}

class StageMapRun : public assets_test::LevelRunTest, public testing::WithParamInterface<size_t> {
 protected:
  const LevelSource& Source() const { return DefaultLevels().at(GetParam()); }
};

TEST_P(StageMapRun, LoadsAndIsSolvedForEverySeed) {
  const LevelSource& level = Source();
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    LoadLevel(level);
    EXPECT_EQ(world.GetStartCell(), level.map.start);
    EXPECT_EQ(world.GetEndCell(), level.map.end);
    ASSERT_TRUE(Place(level.solution));
    ASSERT_EQ(Run(seed, kFrameLimit), Outcome::kCleared) << "the run ended at " << play.GetCell().x << ","
                                                         << play.GetCell().y << " after " << FramesTaken() << " frames";
  }
}

TEST_P(StageMapRun, IsNotClearedForSomeSeedWithoutTools) {
  bool failed = false;
  for (uint32_t seed = 1; seed <= kSeeds && !failed; ++seed) {
    LoadLevel(Source());
    failed = Run(seed, kFrameLimit) != Outcome::kCleared;
  }
  EXPECT_TRUE(failed);
}

std::vector<size_t> AllLevels() {
  std::vector<size_t> indices(DefaultLevels().size());
  for (size_t index = 0; index < indices.size(); ++index) indices[index] = index;
  return indices;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, StageMapRun, testing::ValuesIn(AllLevels()),
                         [](const testing::TestParamInfo<size_t>& param_info) {
                           return LevelName(DefaultLevels().at(param_info.param));
                         });

}  // namespace
