#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/run_fixture.h"
#include "tools/assetgen/maps/level_source.h"

namespace assets_test {

// Every level of the built data folder: the stages' levels in order, then the maps offered to be picked.
const std::vector<assetgen::LevelSource>& DefaultLevels();
// The map file the build wrote for the level; empty when there is none.
std::vector<uint8_t> BuiltMap(const assetgen::LevelSource& level);
// "Stage3Level2", or "PickedCanyon" for a map offered to be picked.
std::string LevelName(const assetgen::LevelSource& level);

// Plays the built map of a level inside a started game over fakes: tools placed by the edit phase's own
// rules, then the creature's own walk. The player is taken to shoot every enemy the moment it appears, so
// what is measured is the puzzle itself, not what the enemies drop.
class LevelRunTest : public run_test::RunTest {
 protected:
  enum class Outcome { kCleared, kFailed, kUnfinished };

  // Loads the level's map afresh, as the play scene does before its edit phase.
  void LoadLevel(const assetgen::LevelSource& level);
  // Each placement as the edit phase makes it: false at the first one the tool's rules or uses refuse.
  bool Place(const std::vector<assetgen::ToolPlacement>& placements);
  // Places the same tools as `placements`, in the same order, each on a cell chosen at random among those
  // it may go on at that moment; one-way passages take a random direction.
  void PlaceAtRandom(const std::vector<assetgen::ToolPlacement>& placements, std::mt19937& chooser);
  // Runs the creature from the start cell until the run ends or `frame_limit` frames have passed.
  Outcome Run(uint32_t seed, int frame_limit);
  // Frames the last run took.
  int FramesTaken() const { return frames_taken_; }

 private:
  int frames_taken_ = 0;
};

}  // namespace assets_test
