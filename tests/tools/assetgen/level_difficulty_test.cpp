// How hard each default level is, measured by playing it: the placements its written solution needs, and
// how often the same tools put on cells chosen at random clear it too. Their product with the share of
// random tries that fail is the level's difficulty; averaged over a stage it rises from stage to stage.
// The table is printed by `assetgen_tests --gtest_filter=LevelDifficulty.*`.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "level_runs.h"
#include "tools/assetgen/maps/stage_maps.h"

namespace {

using assetgen::LevelSource;
using assets_test::DefaultLevels;
using assets_test::LevelName;

constexpr int kRandomTries = 12;
// A random try has this many times the frames the written solution takes to clear.
constexpr int kTryFrameFactor = 3;
constexpr int kSolutionFrameLimit = 600 * 25;

struct Difficulty {
  int placements = 0;
  int random_clears = 0;

  double RandomShare() const { return static_cast<double>(random_clears) / kRandomTries; }
  double Figure() const { return placements * (1.0 - RandomShare()); }
};

class LevelDifficulty : public assets_test::LevelRunTest {
 protected:
  Difficulty Measure(const LevelSource& level) {
    Difficulty difficulty;
    difficulty.placements = static_cast<int>(level.solution.size());
    LoadLevel(level);
    Place(level.solution);
    EXPECT_EQ(Run(1, kSolutionFrameLimit), Outcome::kCleared) << LevelName(level);
    const int frame_limit = FramesTaken() * kTryFrameFactor;
    std::mt19937 chooser(static_cast<uint32_t>(level.stage * 100 + level.level));
    for (int attempt = 1; attempt <= kRandomTries; ++attempt) {
      LoadLevel(level);
      PlaceAtRandom(level.solution, chooser);
      if (Run(static_cast<uint32_t>(attempt), frame_limit) == Outcome::kCleared) ++difficulty.random_clears;
    }
    return difficulty;
  }
};

TEST_F(LevelDifficulty, RisesFromStageToStage) {
  std::map<int, std::vector<double>> figures_by_stage;
  std::printf("%-16s %7s %10s %13s %10s\n", "level", "size", "placements", "random clears", "difficulty");
  for (const LevelSource& level : DefaultLevels()) {
    const Difficulty difficulty = Measure(level);
    const std::string size = std::to_string(level.map.width) + "x" + std::to_string(level.map.height);
    std::printf("%-16s %7s %10d %10d/%-2d %10.2f\n", LevelName(level).c_str(), size.c_str(), difficulty.placements,
                difficulty.random_clears, kRandomTries, difficulty.Figure());
    if (level.name.empty()) figures_by_stage[level.stage].push_back(difficulty.Figure());
  }
  double previous = -1.0;
  for (const auto& [stage, figures] : figures_by_stage) {
    double sum = 0.0;
    for (double figure : figures) sum += figure;
    const double mean = sum / static_cast<double>(figures.size());
    std::printf("stage %d mean difficulty %.2f\n", stage, mean);
    EXPECT_GT(mean, previous) << "stage " << stage;
    previous = mean;
  }
}

}  // namespace
