#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/characters/walking_character.h"
#include "game/field/stage_world.h"
#include "game/run/play_mode.h"
#include "support/effect_recorder.h"
#include "support/game_harness.h"
#include "support/map_text_builder.h"

namespace run_test {

using test_support::EffectRecorder;

// A started game over fakes with a stage world, the creature and a run phase. Every frame lasts 16 ms, so
// the creature walks a little under a pixel a frame and 25 frames a cell. The sound effects played are
// collected and let run to their end at once, so none is ever still sounding.
class RunTest : public testing::Test {
 protected:
  static constexpr uint32_t kFrameMilliseconds = 16;

  RunTest();

  // Loads the map and stands the creature on its start cell, as the play scene does before a run.
  void Load(const MapTextBuilder& map);
  // The same for a map file's text, put into the data folder under `name` ("mapdata\...").
  void Load(const std::string& name, const std::vector<uint8_t>& text);
  // Loads the map and starts the run on it.
  void StartRun(const MapTextBuilder& map);
  // One frame: the clock, the messages posted in the last frame, the run, the creature's walk.
  void Frame();
  // Frames until `done` holds, at most `limit`; the number of frames taken, or -1.
  int RunUntil(const std::function<bool()>& done, int limit = 2000);
  // Frames until the creature has arrived in a cell other than `from` (a walk or a teleport).
  int RunUntilLeft(IntPoint from, int limit = 2000);
  bool Ended() const { return play.IsCleared() || play.IsFailed() || play.IsCalledOff(); }

  CellKind WorldKind(int column, int row) const { return world.GetLowerLayer().At(column, row).kind; }
  int Visits(int column, int row) const { return play.GetGrid().Visits({column, row}); }

  EffectRecorder effects;
  game_test::GameHarness harness;
  plat::ScriptedRandom& random = harness.platform.random;
  StageWorld& world = StartGame();
  std::unique_ptr<WalkingCharacter> creature;
  PlayMode play;
  std::vector<int> sounds;  // in the order they were played

 private:
  // Starts the game with the recorder in place of the effect pool; the game's own stage world.
  StageWorld& StartGame();

  size_t audio_calls_seen_ = 0;
};

}  // namespace run_test
