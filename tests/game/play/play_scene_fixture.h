#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/field/stage_world.h"
#include "game/play/play_scene.h"
#include "game/player/player_data.h"
#include "platform/fakes/recording_renderer.h"
#include "support/game_harness.h"
#include "support/map_text_builder.h"

namespace play_test {

// A map of one row of empty cells from the start at the left to the end at the right; `width` names the
// level, since each level of a stage gets a width of its own.
MapTextBuilder Corridor(int width, int dig_uses = 0);

// A started game over fakes whose play scene is the game's own; the other scenes are test scenes, so
// "init world <param>" in the journal shows the switch to the world screen. Each frame lasts 16 ms; the
// character always is the first kind.
class PlaySceneTest : public testing::Test {
 protected:
  static constexpr uint32_t kFrameMilliseconds = 16;

  PlaySceneTest();

  // Writes the map file of a level, or of every level of the stage.
  void PutLevel(int stage, int level, const MapTextBuilder& map);
  void PutStage(int stage, int dig_uses = 0);
  // Records the stage in the stage world, as the world screen does, and switches to the play scene.
  void Enter(int stage);
  void Frame();
  // Enter down in one frame, released in the next.
  void PressEnter();
  // Frames until `done` holds, at most `limit`; false when it never did.
  bool RunUntil(const std::function<bool()>& done, int limit = 3000);
  bool RunUntilState(PlayScene::State state, int limit = 3000);
  // Plays a whole level whose run clears by itself: Enter, the run, the cleared banner skipped with Enter.
  void ClearLevel();
  // Whether the journal since the play scene started shows the world screen entered with the parameter.
  bool EnteredWorld(int param) const;

  PlayScene& Scene() const;
  PlayerData Player() const;
  // The play-field point of the level's start cell.
  Vec3 StartPoint() const;
  // The quads of one image among a frame's drawing.
  std::vector<plat::QuadCall> QuadsOf(std::string_view image);
  int Remaining(int tool) const { return GetWorld()->GetToolUses()[static_cast<size_t>(tool)].remaining; }

  game_test::GameHarness harness;
  StageWorld& world;
  game_test::Journal journal;
};

}  // namespace play_test
