// A ranked stage of the built data folder played whole through the game's own play scene and world screen.
// The edit phase puts each level's written solution down with the mouse, scrolling the view with the arrow
// keys wherever the cell lies outside it and clicking a random point of the cell; the run is left to
// chance: shots at random moments, now at a random point of the field, now at an enemy, and random
// scrolling, while the enemies wander and drop what they like. A run that fails, or that goes on too long,
// is played again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include "built_data.h"
#include "framework/scene/input_listener.h"
#include "game/characters/clickable_creature.h"
#include "game/field/stage_world.h"
#include "game/play/play_scene.h"
#include "game/play/tool_panel.h"
#include "game/player/player_file.h"
#include "game/run/enemy_holder.h"
#include "game/run/play_mode.h"
#include "game/scene_factory.h"
#include "level_runs.h"
#include "platform/input.h"
#include "stagemap/cell_kind.h"
#include "support/game_harness.h"
#include "tools/assetgen/maps/stage_maps.h"

namespace assets_test {
namespace {

using assetgen::LevelSource;
using assetgen::ToolPlacement;

constexpr int kStage = 3;
constexpr uint32_t kFrameMilliseconds = 16;
constexpr int kCell = StageWorld::kCellSize;
constexpr int kField = 480;
constexpr int kRunFrameLimit = 4000;  // a run still going after 64 s is called off and played again
constexpr int kAttemptLimit = 8;      // runs of one level
constexpr std::array<int, 4> kOneWayCodes = {13, 33, 53, 73};

class StagePlayTest : public testing::Test {
 protected:
  StagePlayTest() {
    std::filesystem::copy(BuiltDataFolder() / "image", harness.data.Path() / "image",
                          std::filesystem::copy_options::recursive);
    for (const LevelSource& level : DefaultLevels()) {
      if (level.name.empty() && level.stage == kStage) harness.data.Write(assetgen::MapPath(level), BuiltMap(level));
    }
    harness.UseGameScene(kPlaySceneId);
    harness.UseGameScene(kWorldScreenId);
    harness.Start();
    harness.platform.random.Seed(kStage);
  }

  // One frame; what it drew is not kept.
  void Frame() {
    harness.platform.clock.Advance(kFrameMilliseconds);
    harness.platform.window.Log().calls.clear();
    harness.Frame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // From the next poll on: the pointer at `point`, the left button as given, exactly these keys held.
  void Mouse(IntPoint point, bool left = false) {
    harness.platform.window.SetCursorPosition({static_cast<float>(point.x), static_cast<float>(point.y)});
    harness.platform.input.QueueMouse(plat::FakeInput::Mouse(0, 0, 0, {left ? uint8_t{0x80} : uint8_t{0}}));
  }
  void HoldKeys(std::initializer_list<int> keys) { harness.platform.input.QueueKeys(plat::FakeInput::Keys(keys)); }
  void Click(IntPoint point) {
    Mouse(point, true);
    Frames(2);
    Mouse(point);
    Frame();
  }
  void PressEnter() {
    HoldKeys({plat::key::kReturn});
    Frame();
    HoldKeys({});
    Frame();
  }

  bool InPlayScene() const { return harness.app.GetSceneId() == kPlaySceneId; }
  PlayScene& Scene() const { return *static_cast<PlayScene*>(harness.app.GetScene()); }
  StageWorld& World() const { return *GetWorld(); }
  // Where the world draws a cell's top left corner now: its map position plus the scroll, rounded up.
  IntPoint DrawnCorner(IntPoint cell) const {
    const plat::PointF scroll = World().GetScroll();
    return {(World().GetMarginX() + cell.x) * kCell + static_cast<int>(std::ceil(scroll.x)),
            (World().GetMarginY() + cell.y) * kCell + static_cast<int>(std::ceil(scroll.y))};
  }

  // Presses the tool's panel button until the tool is chosen; a one-way passage turns to the placement's
  // direction, starting over from another tool.
  void ChooseTool(const ToolPlacement& placement) {
    int presses = 1;
    if (placement.kind == CellKind::kOneWay) {
      PressButton(0);
      presses +=
          static_cast<int>(std::find(kOneWayCodes.begin(), kOneWayCodes.end(), placement.tile) - kOneWayCodes.begin());
    }
    for (int button = 0; button < ToolPanel::kButtonCount; ++button) {
      if (TileToKind(ToolPanel::CodeAfterPress(button, 0)) != placement.kind) continue;
      for (int press = 0; press < presses; ++press) PressButton(button);
    }
  }
  void PressButton(int button) {
    const IntPoint corner = ToolPanel::ButtonTopLeft(button);
    const IntPoint point{corner.x + 10, corner.y + 10};
    Mouse(point);
    Frames(13);  // a press repeats no sooner than 0.2 s after the last
    Click(point);
  }

  // Holds the arrows that bring the cell inside the view until it is, then lets them go. The view stops
  // within a step or two of the edge it came in by, so the cell stays inside.
  void ScrollToSee(IntPoint cell) {
    for (int frame = 0; frame < 600; ++frame) {
      const IntPoint corner = DrawnCorner(cell);
      plat::KeyStates keys = plat::FakeInput::Keys({});
      const std::array<std::pair<bool, int>, 4> arrows = {{{corner.x < 0, plat::key::kLeft},
                                                           {corner.x > kField - kCell, plat::key::kRight},
                                                           {corner.y < 0, plat::key::kUp},
                                                           {corner.y > kField - kCell, plat::key::kDown}}};
      bool outside = false;
      for (const auto& [held, code] : arrows) {
        if (held) keys.at(static_cast<size_t>(code)) = InputListener::kPressed;
        outside = outside || held;
      }
      if (!outside) break;
      harness.platform.input.QueueKeys(keys);
      Frame();
    }
    HoldKeys({});
    Frames(2);
  }

  // The level's written solution, each tool clicked at a random point of its cell as the view shows it.
  void PutDownSolution(const LevelSource& level) {
    for (const ToolPlacement& placement : level.solution) {
      ChooseTool(placement);
      ScrollToSee(placement.cell);
      const IntPoint corner = DrawnCorner(placement.cell);
      std::uniform_int_distribution<int> within(0, kCell - 1);
      const IntPoint point{corner.x + within(chance), corner.y + within(chance)};
      ASSERT_TRUE(point.x >= 0 && point.x < kField && point.y >= 0 && point.y < kField);
      Click(point);
      ASSERT_EQ(World().GetLowerLayer().At(placement.cell.x, placement.cell.y).kind, placement.kind)
          << "level " << level.level << ", cell " << placement.cell.x << ", " << placement.cell.y << ", clicked at "
          << point.x << ", " << point.y;
    }
  }

  // One frame of the run with what a player might do in it: now and then a shot or a short scroll.
  void PlayRunFrame() {
    const int roll = std::uniform_int_distribution<int>(0, 99)(chance);
    if (roll < 4) {
      Click({std::uniform_int_distribution<int>(0, kField - 1)(chance),
             std::uniform_int_distribution<int>(0, kField - 1)(chance)});
    } else if (roll < 7) {
      ShootAnEnemy();
    } else if (roll < 8) {
      constexpr std::array<int, 4> kArrows = {plat::key::kUp, plat::key::kDown, plat::key::kLeft, plat::key::kRight};
      HoldKeys({kArrows[std::uniform_int_distribution<size_t>(0, kArrows.size() - 1)(chance)]});
      Frames(std::uniform_int_distribution<int>(1, 20)(chance));
      HoldKeys({});
    }
    Frame();
  }
  void ShootAnEnemy() {
    const EnemyHolder& enemies = Scene().GetPlayMode().GetEnemies();
    const int slot = std::uniform_int_distribution<int>(0, EnemyHolder::kMaxEnemies - 1)(chance);
    const ClickableCreature* enemy = enemies.GetEnemy(slot);
    if (!enemy) return;
    const plat::PointF scroll = World().GetScroll();
    const Vec3 at = enemy->GetPosition();
    const IntPoint point{static_cast<int>(at.x + scroll.x), static_cast<int>(at.y + scroll.y)};
    if (point.x >= 0 && point.x < kField && point.y >= 0 && point.y < kField) Click(point);
  }

  // Plays the scene's current level until the run clears it; false when no run did within the attempts.
  bool PlayLevel(const LevelSource& level) {
    for (int attempt = 0; attempt < kAttemptLimit; ++attempt) {
      PutDownSolution(level);
      if (testing::Test::HasFatalFailure()) return false;
      PressEnter();
      int frames = 0;
      while (InPlayScene() && Scene().GetState() == PlayScene::kRun && frames++ < kRunFrameLimit) {
        most_enemies = std::max(most_enemies, Scene().GetPlayMode().GetEnemies().Count());
        PlayRunFrame();
      }
      if (Scene().GetState() == PlayScene::kRun) PressEnter();  // called off
      if (Scene().GetState() == PlayScene::kCleared) return true;
      ++runs_played_again;
      for (int frame = 0; frame < 600 && Scene().GetState() != PlayScene::kEdit; ++frame) Frame();
    }
    return false;
  }

  game_test::GameHarness harness;
  std::mt19937 chance{kStage};
  int most_enemies = 0;
  int runs_played_again = 0;
};

TEST_F(StagePlayTest, AStagePlayedByChanceReachesTheResultAndTheWorldScreen) {
  game_test::PutPlayerFile(harness.data, [] {
    PlayerData player = game_test::NewGame();
    player.progress = kStage;
    return player;
  }());
  World().SetStage(kStage);
  harness.PostSceneChange(kPlaySceneId, 0);
  Frame();
  ASSERT_TRUE(InPlayScene());

  bool result_shown = false;
  for (const LevelSource& level : DefaultLevels()) {
    if (!level.name.empty() || level.stage != kStage) continue;
    SCOPED_TRACE(LevelName(level));
    ASSERT_EQ(Scene().GetLevel(), level.level);
    ASSERT_EQ(Scene().GetState(), PlayScene::kEdit);
    ASSERT_TRUE(PlayLevel(level));
    PressEnter();  // skips the banner
    for (int frame = 0; frame < 3000 && InPlayScene() && Scene().GetState() != PlayScene::kEdit; ++frame) {
      result_shown = result_shown || Scene().GetState() == PlayScene::kResult;
      Frame();
    }
  }
  EXPECT_TRUE(result_shown);
  ASSERT_EQ(harness.app.GetSceneId(), kWorldScreenId);
  Frames(120);
  EXPECT_EQ(harness.app.GetSceneId(), kWorldScreenId);
  const std::optional<PlayerData> player = ReadPlayerFile(harness.app.GetFiles());
  ASSERT_TRUE(player);
  EXPECT_EQ(player->progress, kStage + 1);
  EXPECT_GE(most_enemies, 2) << "several enemies at once";
  std::printf("stage %d: %d runs played again, at most %d enemies at once\n", kStage, runs_played_again, most_enemies);
}

}  // namespace
}  // namespace assets_test
