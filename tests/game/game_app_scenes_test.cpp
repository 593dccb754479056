/*
 * Checks when the application swaps scenes, using the journal the harness's test scenes write. A
 * direct ChangeScene inside a frame swaps at once but frees the old scene only as the frame ends.
 * A posted scene-change message waits for the next frame's start. An id that makes no scene leaves
 * the application without one, and a message of another kind changes nothing.
 */
#include <gtest/gtest.h>

#include "framework/scene/effect_message.h"
#include "game/game_app_fixture.h"

namespace {

using game_test::GameHarness;
using game_test::Journal;
using game_test::TestScene;

TEST(GameAppScenes, ASceneSwitchingFromItsFrameMoveIsFreedOnlyWhenTheFrameEnds) {
  GameHarness harness;
  harness.SetUp(3) = [&](TestScene& logo) { logo.on_frame_move = [&] { GetApp()->ChangeScene(4, 7); }; };
  harness.SetUp(4) = [](TestScene& world) { world.take_input_on_init = true; };
  harness.Start();
  // The logo is released and the world made mid-update; the logo's update still finishes, the
  // world, taking input at init, gets the mouse and is drawn, and the logo is destroyed last.
  EXPECT_EQ(harness.Frame(), (Journal{"move logo", "release logo", "make 4", "init world 7", "moved logo",
                                      "mouse world", "render world", "destroy logo"}));
  EXPECT_EQ(harness.app.GetSceneId(), 4);
}

TEST(GameAppScenes, ASceneChangeMessageSwitchesAtTheStartOfTheNextFrame) {
  GameHarness harness;
  harness.SetUp(3) = [&](TestScene& logo) { logo.on_frame_move = [&] { harness.PostSceneChange(4, 1); }; };
  harness.SetUp(4) = [](TestScene& world) { world.take_input_on_init = true; };
  harness.Start();
  // The message posted during frame one leaves that frame untouched.
  EXPECT_EQ(harness.Frame(), (Journal{"move logo", "moved logo", "mouse logo", "render logo"}));
  EXPECT_EQ(harness.Frame(), (Journal{"release logo", "make 4", "init world 1", "move world", "moved world",
                                      "mouse world", "render world", "destroy logo"}));
}

TEST(GameAppScenes, AnIdWithoutSceneReleasesTheOldOneAndDrawsNothing) {
  GameHarness harness;
  harness.SetUp(3) = [&](TestScene& logo) { logo.on_frame_move = [&] { GetApp()->ChangeScene(9, 0); }; };
  harness.Start();
  // The rest of the frame runs without a scene: the released logo gets no input and is not drawn.
  EXPECT_EQ(harness.Frame(), (Journal{"move logo", "release logo", "make 9", "moved logo", "destroy logo"}));
  // The id still moves to 9 although nothing was made for it.
  EXPECT_EQ(harness.app.GetSceneId(), 9);
  EXPECT_EQ(harness.app.GetScene(), nullptr);
  EXPECT_TRUE(harness.platform.window.Log().Texts().empty());

  harness.platform.window.Log().calls.clear();
  EXPECT_EQ(harness.Frame(), Journal{});
  EXPECT_TRUE(harness.platform.window.Log().calls.empty());
}

TEST(GameAppScenes, MessagesOfOtherKindsAreIgnored) {
  GameHarness harness;
  harness.Start();
  // An effect message handed straight to OnMessage keeps scene 3 and reaches no scene callback.
  harness.app.OnMessage(EffectMessage());
  EXPECT_EQ(harness.app.GetSceneId(), 3);
  EXPECT_TRUE(harness.journal.empty());
}

}  // namespace
