/*
 * Checks the order Release tears things down in: the current scene first, with every manager still
 * present while it releases, then the managers, after which each getter returns null. The audio
 * log shows a channel removed just before the device closes, and the render log shows that the
 * single texture the logo's sprite loaded is gone before the renderer ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/sprite.h"
#include "game/game_app_fixture.h"

namespace {

using game_app_test::ManagersExist;
using game_test::GameHarness;
using game_test::Journal;
using game_test::TestScene;

TEST(GameAppShutdown, TheSceneGoesFirstThenTheManagersInReverse) {
  GameHarness harness;
  harness.data.WriteImage("image/logo.dds", 16, 16);
  Sprite picture;
  harness.SetUp(3) = [&](TestScene& logo) {
    logo.on_init = [&] { picture.SetTexture("image\\logo.dds"); };
    logo.on_release = [&] { harness.journal.push_back(ManagersExist() ? "managers" : "no managers"); };
  };
  harness.Start();
  // The journal shows the logo released here but destroyed only after Release has released and
  // destroyed the world.
  harness.app.ChangeScene(4, 0);  // outside a frame: the logo waits for its memory to go
  harness.app.Release();
  EXPECT_EQ(harness.journal, (Journal{"release logo", "managers", "make 4", "init world 0", "release world",
                                      "destroy world", "destroy logo"}));
  EXPECT_EQ(GetGraphics(), nullptr);
  EXPECT_EQ(GetInput(), nullptr);
  EXPECT_EQ(GetTextureManager(), nullptr);
  EXPECT_EQ(GetMusic(), nullptr);
  EXPECT_EQ(GetCursor(), nullptr);
  EXPECT_EQ(GetEffectManager(), nullptr);
  EXPECT_EQ(GetWorld(), nullptr);
  EXPECT_EQ(GetPortrait(), nullptr);
  EXPECT_EQ(GetSound(), nullptr);
  EXPECT_EQ(GetRanking(), nullptr);
  // The effects leave their channels before the device closes; the music closes its device too.
  const std::vector<std::string>& audio = harness.platform.audio.Calls();
  ASSERT_GE(audio.size(), 2u);
  EXPECT_EQ(audio[audio.size() - 2], "Remove 25");
  EXPECT_EQ(audio.back(), "Close");
  EXPECT_EQ(harness.platform.music.Calls().back(), "Close");
  const plat::RenderLog& log = harness.platform.window.Log();
  // One texture, from the logo's sprite, was made, and none outlived the one renderer destroyed.
  EXPECT_EQ(log.textures_created, 1);
  EXPECT_EQ(log.renderers_destroyed, 1);
  EXPECT_EQ(log.textures_alive_at_renderer_end, 0);
}

}  // namespace
