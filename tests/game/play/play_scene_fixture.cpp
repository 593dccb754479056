/*
 * Sets up the play-scene tests: a harness started on the game's own play scene, map files written
 * into the fake data, and helpers that step 16 ms frames, press Enter and wait for scene states.
 * The world reference is bound in the constructor from StartGame, so the harness member must be
 * built before it. Frame appends each frame's journal lines to journal, which EnteredWorld then
 * searches.
 */
#include "game/play/play_scene_fixture.h"

#include <algorithm>
#include <vector>

#include "framework/graphics/texture_manager.h"
#include "framework/scene/input_listener.h"
#include "game/player/player_file.h"
#include "game/scene_factory.h"
#include "platform/input.h"

namespace play_test {

MapTextBuilder Corridor(int width, int dig_uses) {
  MapTextBuilder map;
  // The map is a single row of width cells, with the end on its last cell. Only slot 0 of the
  // maximums is set, to dig_uses.
  map.ground = {std::string(static_cast<size_t>(width), '.')};
  map.end = {width - 1, 0};
  map.maximums[0] = dig_uses;
  return map;
}

namespace {

StageWorld& StartGame(game_test::GameHarness& harness) {
  harness.data.WriteImage("image\\Character_Data.dds", 4, 4);
  harness.data.WriteImage("image\\Character_Soda.dds", 4, 4);
  harness.data.WriteImage("image\\text.dds", 512, 512);
  harness.data.WriteImage("image\\interface.dds", 256, 512);
  harness.data.WriteImage("image\\interface_play.dds", 256, 512);
  harness.UseGameScene(kPlaySceneId);
  harness.Start();
  return *GetWorld();
}

}  // namespace

PlaySceneTest::PlaySceneTest() : world(StartGame(harness)) {}

void PlaySceneTest::PutLevel(int stage, int level, const MapTextBuilder& map) {
  const std::string text = map.Build();
  // For example, stage 2, level 3 gives mapdata\\data2_3.vmz.
  harness.data.Write("mapdata\\data" + std::to_string(stage) + "_" + std::to_string(level) + ".vmz",
                     std::vector<uint8_t>(text.begin(), text.end()));
}

void PlaySceneTest::PutStage(int stage, int dig_uses) {
  // Level n gets a corridor of n + 2 cells, so level 1 is 3 wide and level 2 is 4 wide, and the
  // world's width shows which level is loaded.
  for (int level = 1; level <= PlayScene::kLevels; ++level) PutLevel(stage, level, Corridor(level + 2, dig_uses));
}

void PlaySceneTest::Enter(int stage) {
  world.SetStage(stage);
  // The first draw of the scene picks the character: 0 gives the first kind.
  harness.platform.random.Queue({0});
  // The change is only posted here. It is carried out during the following Frame, which the assert
  // checks.
  harness.PostSceneChange(kPlaySceneId, 0);
  Frame();
  ASSERT_EQ(harness.app.GetSceneId(), kPlaySceneId);
}

void PlaySceneTest::Frame() {
  harness.platform.clock.Advance(kFrameMilliseconds);
  const game_test::Journal frame = harness.Frame();
  journal.insert(journal.end(), frame.begin(), frame.end());
}

void PlaySceneTest::PressEnter() {
  harness.platform.input.QueueKeys(plat::FakeInput::Keys({plat::key::kReturn}));
  Frame();
  harness.platform.input.QueueKeys(plat::FakeInput::Keys({}));
  Frame();
}

// done is checked before each frame and once more after the last one. A condition that already
// holds costs no frame, and one met on the last allowed frame still counts.
bool PlaySceneTest::RunUntil(const std::function<bool()>& done, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (done()) return true;
    Frame();
  }
  return done();
}

bool PlaySceneTest::RunUntilState(PlayScene::State state, int limit) {
  // The scene id is compared first because Scene() casts the current scene to PlayScene without
  // any check.
  return RunUntil([&] { return harness.app.GetSceneId() == kPlaySceneId && Scene().GetState() == state; }, limit);
}

void PlaySceneTest::ClearLevel() {
  PressEnter();
  ASSERT_TRUE(RunUntilState(PlayScene::kCleared));
  PressEnter();
}

bool PlaySceneTest::EnteredWorld(int param) const {
  return std::find(journal.begin(), journal.end(), "init world " + std::to_string(param)) != journal.end();
}

PlayScene& PlaySceneTest::Scene() const { return *static_cast<PlayScene*>(harness.app.GetScene()); }

PlayerData PlaySceneTest::Player() const { return ReadPlayerFile(harness.app.GetFiles()).value(); }

std::vector<plat::QuadCall> PlaySceneTest::QuadsOf(std::string_view image) {
  TextureManager* textures = GetTextureManager();
  const auto* texture = static_cast<const plat::FakeTexture*>(textures->GetTexture(textures->GetOrLoad(image)));
  std::vector<plat::QuadCall> found;
  for (const plat::QuadCall& quad : harness.platform.window.Log().Quads()) {
    // When the image has no texture, no quad matches and the result is empty.
    if (texture && quad.texture_id == texture->Id()) found.push_back(quad);
  }
  return found;
}

Vec3 PlaySceneTest::StartPoint() const {
  const IntPoint start = world.GetStartCell();
  // This is the corner of the start cell, not its centre: the margins shift the cell into the play
  // field, so start column 0 with a margin of 2 gives x = 2 * kCellSize.
  return {static_cast<float>((start.x + world.GetMarginX()) * StageWorld::kCellSize),
          static_cast<float>((start.y + world.GetMarginY()) * StageWorld::kCellSize), 0.0f};
}

}  // namespace play_test
