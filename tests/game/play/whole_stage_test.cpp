// One ranked stage played from its first level to the world screen, phase by phase: the music each phase
// asks for, the scene's state, and the flags the scene leaves in the stage world and the portrait.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/overlay/portrait_widget.h"
#include "game/play/play_scene_fixture.h"
#include "platform/input.h"

namespace play_test {
namespace {

constexpr int kStage = 1;
constexpr IntPoint kMine{3, 0};

struct Phase {
  const char* what;
  std::function<void()> act;
  std::vector<std::string> music;         // the calls the phase made, in order
  std::optional<PlayScene::State> state;  // none once the scene has gone
  bool centre_hidden, loaded, portrait_shown;
};

class WholeStageTest : public PlaySceneTest {
 protected:
  // The run clears a level by itself; Enter skips its banner.
  void ClearAndSkip() {
    PressEnter();
    ASSERT_TRUE(RunUntilState(PlayScene::kCleared));
    PressEnter();
  }
  // Frames from the run's start to its clear, where the banner shows.
  int ClearedAfter() {
    PressEnter();
    int frames = 0;
    while (Scene().GetState() != PlayScene::kCleared && frames < 3000) {
      Frame();
      ++frames;
    }
    return frames;
  }
  // Enter reaches the run in the same frame as the end cell: pressed in the frame before, it is polled at
  // that frame's end.
  void CallOffAsItClears(int cleared_after) {
    PressEnter();
    for (int frame = 1; frame < cleared_after - 1; ++frame) Frame();
    harness.platform.input.QueueKeys(plat::FakeInput::Keys({plat::key::kReturn}));
    Frame();
    harness.platform.input.QueueKeys(plat::FakeInput::Keys({}));
    Frame();
  }
  std::vector<std::string> NewMusicCalls() {
    const std::vector<std::string>& calls = harness.platform.music.Calls();
    std::vector<std::string> fresh(calls.begin() + static_cast<std::ptrdiff_t>(music_seen_), calls.end());
    music_seen_ = calls.size();
    return fresh;
  }

 private:
  size_t music_seen_ = 0;
};

TEST_F(WholeStageTest, MusicBannersAndFlagsFromTheFirstLevelToTheWorldScreen) {
  PutStage(kStage);
  MapTextBuilder mined = Corridor(5);
  mined.ground = {"...N."};
  PutLevel(kStage, 1, mined);
  // Levels 2 and 3 alike, so that the second clears in the frame the first did.
  PutLevel(kStage, 3, Corridor(4));
  int cleared_after = 0;
  const std::vector<std::string> edit = {"Stop 1", "Play 0"}, run = {"Stop 0", "Play 1"}, ended = {"Stop 0", "Stop 1"};
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> joined;
    for (const std::vector<std::string>& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
  };

  const std::vector<Phase> phases = {
      {"the stage is entered", [&] { Enter(kStage); }, edit, PlayScene::kEdit, false, true, true},
      {"the run meets the mine",
       [&] {
         PressEnter();
         ASSERT_TRUE(RunUntilState(PlayScene::kFailed));
       },
       join({run, ended}), PlayScene::kFailed, false, true, true},
      {"the failed banner shows 5.5 s",
       [&] {
         int frames = 0;
         while (Scene().GetState() == PlayScene::kFailed && frames < 1000) {
           Frame();
           ++frames;
         }
         EXPECT_NEAR(frames * kFrameMilliseconds / 1000.0f, PlayScene::kFailedBannerTime, 0.05f);
       },
       edit, PlayScene::kEdit, false, true, true},
      {"the mine dug away, the level is cleared",
       [&] {
         world.SetSelectedKind(CellKind::kEmpty);
         world.SetCell(kMine.x, kMine.y);
         ClearAndSkip();
       },
       join({run, ended, edit}), PlayScene::kEdit, false, true, true},
      {"level 2 is cleared",
       [&] {
         cleared_after = ClearedAfter();
         PressEnter();
       },
       join({run, ended, edit}), PlayScene::kEdit, false, true, true},
      // Called off, then cleared, in one frame: the banner still shows for that frame, then level 4 follows.
      {"level 3 is called off in the frame it clears",
       [&] {
         CallOffAsItClears(cleared_after);
         EXPECT_EQ(Scene().GetLevel(), 4);
       },
       join({run, edit, ended, edit}), PlayScene::kEdit, false, true, true},
      {"levels 4 to 6 are cleared",
       [&] {
         for (int level = 4; level <= 6; ++level) ClearAndSkip();
       },
       join({run, ended, edit, run, ended, edit, run, ended, edit}), PlayScene::kEdit, false, true, true},
      {"level 7 is cleared: the stage-clear music", [&] { ClearAndSkip(); }, join({run, ended, {"Play 3"}}),
       PlayScene::kStageClear, false, true, true},
      {"the result covers the middle of the field",
       [&] { ASSERT_TRUE(RunUntilState(PlayScene::kResult, 40)); },
       {},
       PlayScene::kResult,
       true,
       true,
       true},
      {"the result ends: the world screen",
       [&] { ASSERT_TRUE(RunUntil([&] { return EnteredWorld(1); }, 1200)); },
       {"Stop 3"},
       std::nullopt,
       false,
       false,
       false},
  };
  NewMusicCalls();  // the music device opening with the game
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.what);
    phase.act();
    EXPECT_EQ(NewMusicCalls(), phase.music);
    if (phase.state) {
      EXPECT_EQ(Scene().GetState(), *phase.state);
    }
    EXPECT_EQ(world.IsCentreHidden(), phase.centre_hidden);
    EXPECT_EQ(world.IsLoaded(), phase.loaded);
    EXPECT_EQ(GetPortrait()->IsShown(), phase.portrait_shown);
  }
}

}  // namespace
}  // namespace play_test
