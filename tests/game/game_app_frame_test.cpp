#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/scene/effect_message.h"
#include "game/characters/character_kinds.h"
#include "game/effects/effect_factory.h"
#include "game/game_app_fixture.h"
#include "game/scene_factory.h"
#include "platform/fakes/recording_renderer.h"

namespace {

using game_test::GameHarness;
using game_test::Journal;
using game_test::TestScene;

TEST(GameAppFrame, TicksDeliversUpdatesPollsThenDraws) {
  GameHarness harness;
  harness.SetUp(3) = [&](TestScene& logo) {
    logo.on_frame_move = [&] { harness.journal.push_back("delta " + std::to_string(GetApp()->GetDelta())); };
  };
  harness.Start();
  harness.platform.clock.Advance(16);
  harness.platform.input.QueueKeys(plat::FakeInput::Keys({plat::key::kReturn}));
  EXPECT_EQ(harness.Frame(),
            (Journal{"move logo", "delta 0.016000", "moved logo", "key logo 1 28", "mouse logo", "render logo"}));

  const plat::RenderLog& log = harness.platform.window.Log();
  ASSERT_EQ(log.calls.size(), 3u);
  EXPECT_EQ(std::get<plat::BeginFrameCall>(log.calls[0]).clear_argb, 0xFF000000u);
  EXPECT_EQ(std::get<plat::TextCall>(log.calls[1]).text, "logo");
  EXPECT_TRUE(std::holds_alternative<plat::EndFrameCall>(log.calls[2]));
}

TEST(GameAppFrame, TheWorldDrawsFirstAndTheCursorLastAtTheMouse) {
  GameHarness harness;
  harness.data.WriteImage("image/mouse.dds", 128, 256);
  harness.data.WriteImage("image/map.dds", 480, 240);
  const std::string map =
      "*START_POINT 0 0\n*END_POINT 1 0\n*LOWER_SHELL_URL map.dds\n*MAX_SHELL_WIDTH_HEIGHT 2 1\n"
      "*LOWER_SHELL\n9 2\n*SIZZLE_SHELL\n0 -1 -1 -1 -1 0 -1 -1 -1 -1\n";
  harness.data.Write("level.vmz", std::vector<uint8_t>(map.begin(), map.end()));
  harness.Start();
  EXPECT_EQ(harness.app.GetCursorListener(), GetCursor());
  ASSERT_TRUE(GetWorld()->LoadMap("level.vmz"));
  harness.platform.window.SetCursorPosition({300, 500});

  // The updates come after the input poll: the cursor has read the mouse, the worm hole has turned.
  harness.platform.clock.Advance(250);
  harness.Frame();
  EXPECT_EQ(GetCursor()->GetPoint(), (IntPoint{300, 500}));
  const plat::RenderLog& log = harness.platform.window.Log();
  ASSERT_EQ(log.calls.size(), 1u + 4u + 1u + 1u + 1u);  // the world's two cells and markers, the scene, the cursor
  const auto quad = [&](size_t index) { return std::get<plat::QuadCall>(log.calls[index]); };
  EXPECT_EQ(quad(1).source.top, 24);  // the worm hole's second picture
  EXPECT_EQ(quad(1).x, 216);
  EXPECT_EQ(std::get<plat::TextCall>(log.calls[5]).text, "logo");
  EXPECT_EQ(quad(6).x, 300);
  EXPECT_EQ(quad(6).y, 500);
  EXPECT_EQ(quad(6).argb, 0xD2FFFFFFu);
}

TEST(GameAppFrame, TheRankingBoardDrawsOverTheScene) {
  GameHarness harness;
  harness.data.WriteImage("image/text.dds", 512, 128);
  harness.Start();
  harness.app.ChangeScene(kPlaySceneId, 0);
  harness.platform.window.Log().calls.clear();
  harness.Frame();
  const std::vector<plat::RenderCall>& calls = harness.platform.window.Log().calls;
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(std::get<plat::TextCall>(calls[1]).text, "play");
  EXPECT_TRUE(std::holds_alternative<plat::QuadCall>(calls[2])) << "the player's name and numbers";
  EXPECT_TRUE(std::holds_alternative<plat::EndFrameCall>(calls.back()));
}

// Effects requested for a frame are created as it starts; the effects are stepped after the scene's update,
// so one the scene adds then lives its first step in the same frame, and they are drawn over the scene.
TEST(GameAppFrame, EffectsAreCreatedFirstSteppedAfterTheSceneAndDrawnOverIt) {
  GameHarness harness;
  harness.data.WriteImage("image\\Effect_Light.dds", 100, 100);
  harness.SetUp(3) = [&](TestScene& logo) {
    logo.on_frame_move = [&] { GetEffectManager()->Add(effect_type::kLight, {320, 240, 0}, {}, 0.5f, true, 0, 0.0f); };
  };
  harness.Start();
  auto request = std::make_unique<EffectMessage>();
  request->SetEffectType(effect_type::kLight);
  harness.app.Post(std::move(request), 0.0f);
  harness.platform.clock.Advance(250);
  harness.Frame();

  const plat::RenderLog& log = harness.platform.window.Log();
  ASSERT_EQ(log.calls.size(), 5u);
  EXPECT_TRUE(std::holds_alternative<plat::BeginFrameCall>(log.calls[0]));
  EXPECT_EQ(std::get<plat::TextCall>(log.calls[1]).text, "logo");
  // The requested light at scale 1 in slot 0, the scene's at half size after its first step.
  const auto& requested = std::get<plat::QuadCall>(log.calls[2]);
  const auto& added = std::get<plat::QuadCall>(log.calls[3]);
  EXPECT_FLOAT_EQ(requested.transform.m11, 1.0f);
  EXPECT_FLOAT_EQ(added.transform.m11, 0.5f);
  EXPECT_EQ(added.argb >> 24, 212u);  // 1.25 s of 1.5 left
  EXPECT_TRUE(std::holds_alternative<plat::EndFrameCall>(log.calls[4]));
}

// A frame draws in layers: the stage world, the scene, the portrait, the ranking board, the effects and the
// mouse cursor on top. Here every layer draws with pictures of its own, so the frame's draw calls name the
// layers in the order they came.
TEST(GameAppFrame, TheLayersDrawFromTheWorldUpToTheCursor) {
  GameHarness harness;
  const std::pair<const char*, std::string> layer_images[] = {
      {"image\\map.dds", "world"},    {"image\\Character_Data.dds", "portrait"}, {"image\\ranking.dds", "ranking"},
      {"image\\text.dds", "ranking"}, {"image\\Effect_Light.dds", "effects"},    {"image\\mouse.dds", "cursor"},
  };
  for (const auto& [image, layer] : layer_images) harness.data.WriteImage(image, 64, 64);
  const std::string map =
      "*START_POINT 0 0\n*END_POINT 1 0\n*LOWER_SHELL_URL map.dds\n*MAX_SHELL_WIDTH_HEIGHT 2 1\n"
      "*LOWER_SHELL\n2 2\n*SIZZLE_SHELL\n0 -1 -1 -1 -1 0 -1 -1 -1 -1\n";
  harness.data.Write("level.vmz", std::vector<uint8_t>(map.begin(), map.end()));
  harness.Start();
  ASSERT_TRUE(GetWorld()->LoadMap("level.vmz"));
  DataCharacter walker;
  ASSERT_TRUE(walker.Init());
  GetPortrait()->SetCharacter(&walker);
  GetPortrait()->SetVisible(true);
  GetRanking()->SetViewOpen(true);
  auto request = std::make_unique<EffectMessage>();
  request->SetEffectType(effect_type::kLight);
  harness.app.Post(std::move(request), 0.0f);
  harness.platform.window.Log().calls.clear();
  harness.Frame();
  GetPortrait()->SetCharacter(nullptr);

  std::map<int, std::string> layer_of_texture;
  TextureManager& textures = *GetTextureManager();
  for (const auto& [image, layer] : layer_images) {
    // A map's request finds an image wherever the layers loaded it: among the program's or the map's.
    const int index = textures.GetOrLoad(image, TextureLifetime::kMap);
    const auto* texture = static_cast<const plat::FakeTexture*>(textures.GetTexture(index));
    ASSERT_NE(texture, nullptr) << image;
    layer_of_texture[texture->Id()] = layer;
  }
  std::vector<std::string> layers;
  for (const plat::RenderCall& call : harness.platform.window.Log().calls) {
    std::string layer;
    if (const auto* quad = std::get_if<plat::QuadCall>(&call)) layer = layer_of_texture.at(quad->texture_id);
    if (const auto* text = std::get_if<plat::TextCall>(&call)) layer = text->text == "logo" ? "scene" : "?";
    if (!layer.empty() && (layers.empty() || layers.back() != layer)) layers.push_back(layer);
  }
  EXPECT_EQ(layers, (std::vector<std::string>{"world", "scene", "portrait", "ranking", "effects", "cursor"}));
}

TEST(GameAppFrame, WithoutASceneOnlyTheTimerAndTheMessagesRun) {
  GameHarness harness;
  harness.WithoutScene(3);
  harness.Start();
  const int reads = harness.platform.input.KeyboardReads();
  harness.platform.clock.Advance(20);
  EXPECT_EQ(harness.Frame(), Journal{});
  EXPECT_FLOAT_EQ(harness.app.GetTotalTime(), 0.02f);
  EXPECT_EQ(harness.platform.input.KeyboardReads(), reads);
  EXPECT_TRUE(harness.platform.window.Log().calls.empty());

  // A scene change delivered at the start of a frame is updated and drawn in that frame.
  harness.PostSceneChange(4, 1);
  EXPECT_EQ(harness.Frame(), (Journal{"make 4", "init world 1", "move world", "moved world", "render world"}));
}

}  // namespace
