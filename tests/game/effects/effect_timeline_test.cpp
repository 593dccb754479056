#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "effect_game.h"
#include "game/effects/effect_factory.h"

namespace {

using game_test::DrawnEffect;
using game_test::EffectGame;

constexpr uint32_t kQuarterSecond = 250;
constexpr uint32_t kWhite = 0xFFFFFF;

std::string Edges(const plat::Rect& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

// Every kind with a fade, requested at (100, 100) and stepped a quarter second a frame: its picture, the
// alpha and the size of each frame it is drawn in; the frame after the last it is gone. The requested scale
// rules from the first frame on, whatever the kind's own start. The clouds draw their frame first: 2.
TEST(EffectTimeline, EachKindFadesAndScalesOverItsLife) {
  struct Case {
    int32_t type;
    const char* image;
    plat::Rect source;
    float scale;
    uint32_t rgb;
    std::vector<uint32_t> alphas;
    std::vector<float> scales;
  };
  constexpr plat::Rect kCloudFrame2{0, 169, 90, 260};
  const Case cases[] = {
      {effect_type::kLight,
       "image\\Effect_Light.dds",
       {0, 0, 100, 100},
       0.8f,
       kWhite,
       {212, 170, 127, 85, 42},
       {0.8f, 0.8f, 0.8f, 0.8f, 0.8f}},
      {effect_type::kFire, "image\\Effect_Fire.dds", {0, 0, 32, 32}, 1.0f, kWhite, {184, 113, 42}, {1.0f, 1.0f, 1.0f}},
      {effect_type::kCloud, "image\\mouse_cloud.dds", kCloudFrame2, 0.2f, 0x000000, {58, 16}, {0.2f, 0.2f}},
      {effect_type::kCloudPuff,
       "image\\mouse_cloud.dds",
       kCloudFrame2,
       0.2f,
       0xFFFF00,
       {75, 50, 25},
       {0.25f, 0.3f, 0.35f}},
      {effect_type::kZoomIn, "image\\zoomin.dds", {0, 0, 64, 64}, 2.0f, kWhite, {75, 50, 25}, {1.625f, 1.25f, 0.875f}},
      {effect_type::kMouseLight, "image\\Mouse_Light.dds", {0, 0, 32, 32}, 0.8f, kWhite, {127}, {0.8f}},
      {effect_type::kDoong,
       "image\\Effect_doong.dds",
       {0, 0, 32, 32},
       1.0f,
       0x000000,
       {90, 80, 70, 60, 50, 40, 30, 20, 10},
       {0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f, 0.55f}},
      {effect_type::kMine, "image\\Effect_Mine.dds", {0, 0, 32, 32}, 0.8f, kWhite, {175, 95, 15}, {0.8f, 0.8f, 0.8f}},
      {effect_type::kLand,
       "image\\Effect_Land.dds",
       {0, 0, 64, 64},
       0.2f,
       0xFF0000,
       {83, 66, 50, 33, 16},
       {0.45f, 0.7f, 0.95f, 1.2f, 1.45f}},
      // A teleport with a parameter other than 0 or 1 keeps its size and its first frame, and starts its fade
      // at 250.
      {effect_type::kTeleport,
       "image\\Effect_Teleport.dds",
       {0, 0, 128, 102},
       0.5f,
       kWhite,
       {208, 166, 125, 83, 41},
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    EffectGame game;
    if (c.type == effect_type::kCloud || c.type == effect_type::kCloudPuff) game.platform.random.Queue({2, 0, 0});
    game.Request(c.type, 100, 100, c.scale, 0.0f, 2);
    const std::vector<DrawnEffect> timeline = game.Timeline(kQuarterSecond, 20);
    ASSERT_EQ(timeline.size(), c.alphas.size());
    for (size_t frame = 0; frame < timeline.size(); ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      const DrawnEffect& drawn = timeline[frame];
      EXPECT_EQ(drawn.texture_id, game.TextureId(c.image));
      EXPECT_EQ(Edges(drawn.source), Edges(c.source));
      EXPECT_EQ(drawn.alpha, c.alphas[frame]);
      EXPECT_EQ(drawn.rgb, c.rgb);
      EXPECT_NEAR(drawn.scale, c.scales[frame], 1e-4);
      EXPECT_NEAR(drawn.centre_x, 100, 2.0);
      EXPECT_NEAR(drawn.centre_y, 100, 2.0);
    }
  }
}

// The kinds whose life is told elsewhere: the picture and rectangle they are first drawn with.
TEST(EffectTimeline, TheOtherKindsDrawTheirPictures) {
  struct Case {
    int32_t type;
    const char* image;
    plat::Rect source;
  };
  const Case cases[] = {
      {effect_type::kFood, "image\\Effect_Food.dds", {0, 0, 24, 23}},
      {effect_type::kCreateEnemy, "image\\Effect_CreateEnemy.dds", {0, 0, 64, 64}},
      {effect_type::kGun, "image\\Effect_Gun.dds", {0, 0, 32, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    EffectGame game;
    game.Request(c.type, 100, 100);
    const std::vector<DrawnEffect> drawn = game.Step(16);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front().texture_id, game.TextureId(c.image));
    EXPECT_EQ(Edges(drawn.front().source), Edges(c.source));
  }
}

// The burst's alpha passes 255 early in its life and wraps: it starts dim, falls to 0 and flashes bright.
TEST(EffectTimeline, TheEnemyBurstFlashesWhenItsAlphaWraps) {
  EffectGame game;
  game.Request(effect_type::kCreateEnemy, 100, 100);
  std::vector<uint32_t> alphas;
  for (const DrawnEffect& drawn : game.Timeline(100, 20)) alphas.push_back(drawn.alpha);
  EXPECT_EQ(alphas, (std::vector<uint32_t>{43, 10, 233, 199, 166, 133, 99, 66, 33}));
}

// The shot's burst stays opaque until a tenth of a second is left, then fades from half opacity.
TEST(EffectTimeline, TheGunBurstIsOpaqueUntilItsLastTenthOfASecond) {
  EffectGame game;
  game.Request(effect_type::kGun, 100, 100, 0.8f);
  std::vector<uint32_t> alphas;
  for (uint32_t millis : {125u, 125u, 125u, 30u, 50u, 50u}) {
    const std::vector<DrawnEffect> drawn = game.Step(millis);
    if (drawn.empty()) break;
    alphas.push_back(drawn.front().alpha);
    EXPECT_NEAR(drawn.front().scale, 0.8f, 1e-6);
  }
  EXPECT_EQ(alphas, (std::vector<uint32_t>{255, 255, 255, 121, 57}));
}

// A delayed effect is not drawn while it waits. In the frame its delay runs out it shows what its Init
// left; its first living frame comes in the next one. A cloud starts with no size and so is not drawn.
TEST(EffectTimeline, AStartDelayHidesTheEffectThenShowsItsStartForOneFrame) {
  struct Look {
    float scale;
    uint32_t alpha;
    uint32_t rgb;
  };
  struct Case {
    int32_t type;
    float scale;
    std::vector<int> random;
    std::vector<std::optional<Look>> frames;  // after the frame that only waits
  };
  const Case cases[] = {
      {effect_type::kFire, 1.0f, {55}, {Look{1.5f, 155, kWhite}, Look{1.0f, 184, kWhite}}},
      {effect_type::kCloudPuff, 0.2f, {0, 0, 0}, {Look{0.3f, 0, 0xFFFF64}, Look{0.25f, 75, 0xFFFF00}}},
      {effect_type::kDoong, 1.0f, {0, 0}, {Look{1.5f, 255, kWhite}, Look{0.95f, 90, 0x000000}}},
      {effect_type::kCloud, 0.2f, {0, 0, 0}, {std::nullopt, Look{0.2f, 58, 0x000000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    EffectGame game;
    for (int value : c.random) game.platform.random.Queue({value});
    game.Request(c.type, 100, 100, c.scale, 0.5f);
    EXPECT_TRUE(game.Step(kQuarterSecond).empty());
    for (const std::optional<Look>& look : c.frames) {
      const std::vector<DrawnEffect> drawn = game.Step(kQuarterSecond);
      ASSERT_EQ(drawn.size(), look ? 1u : 0u);
      if (!look) continue;
      EXPECT_NEAR(drawn.front().scale, look->scale, 1e-6);
      EXPECT_EQ(drawn.front().alpha, look->alpha);
      EXPECT_EQ(drawn.front().rgb, look->rgb);
    }
    EXPECT_EQ(game.platform.random.Remaining(), 0u);
  }
}

}  // namespace
