#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect_game.h"
#include "game/effects/effect_factory.h"

namespace {

using game_test::DrawnEffect;
using game_test::EffectGame;

constexpr uint32_t kQuarterSecond = 250;

// Clouds turn 80 and swirls 100 degrees a second, forwards or backwards as the random draw said, from a
// random start; a cloud also takes one of the four pictures of the sheet.
TEST(EffectMotion, CloudsAndSwirlsSpinFromARandomAngle) {
  struct Case {
    int32_t type;
    std::vector<int> random;
    plat::Rect source;
    std::vector<float> degrees;
  };
  const Case cases[] = {
      {effect_type::kCloud, {1, 30, 1}, {194, 0, 342, 135}, {50, 70}},
      {effect_type::kCloud, {7, 390, 4}, {89, 169, 211, 321}, {10, -10}},
      {effect_type::kCloudPuff, {2, 100, 0}, {0, 169, 90, 260}, {80, 60, 40}},
      {effect_type::kDoong, {45, 1}, {0, 0, 32, 32}, {70, 95, 120, 145}},
      {effect_type::kDoong, {45, 0}, {0, 0, 32, 32}, {20, -5, -30, -55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " from " + std::to_string(c.random[1]));
    EffectGame game;
    for (int value : c.random) game.platform.random.Queue({value});
    game.Request(c.type, 100, 100, 0.5f);
    for (float degrees : c.degrees) {
      const std::vector<DrawnEffect> drawn = game.Step(kQuarterSecond);
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_NEAR(drawn.front().degrees, degrees, 1e-3);
      EXPECT_EQ(drawn.front().source.left, c.source.left);
      EXPECT_EQ(drawn.front().source.top, c.source.top);
      EXPECT_EQ(drawn.front().source.right, c.source.right);
      EXPECT_EQ(drawn.front().source.bottom, c.source.bottom);
      EXPECT_NEAR(drawn.front().centre_x, 100, 1.0);
      EXPECT_NEAR(drawn.front().centre_y, 100, 1.0);
    }
  }
}

// The ring shrinks on with no floor: at exactly no size it is not drawn (no place on screen, nothing
// undefined), then it comes back mirrored.
TEST(EffectMotion, AZoomInShrinksThroughNothingToAMirroredRing) {
  EffectGame game;
  game.Request(effect_type::kZoomIn, 100, 100, 0.75f);
  const std::vector<DrawnEffect> first = game.Step(kQuarterSecond);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FLOAT_EQ(first.front().transform.m11, 0.375f);
  EXPECT_TRUE(game.Step(kQuarterSecond).empty());
  const std::vector<DrawnEffect> mirrored = game.Step(kQuarterSecond);
  ASSERT_EQ(mirrored.size(), 1u);
  EXPECT_FLOAT_EQ(mirrored.front().transform.m11, -0.375f);
  EXPECT_NEAR(mirrored.front().centre_x, 100, 1.0);
  EXPECT_TRUE(game.Step(kQuarterSecond).empty());
}

// Food slides down as it is cut from below: the rows shown are the life times 24, and it moves down by
// that many pixels a second. It does not fade.
TEST(EffectMotion, FoodSlidesDownAndIsCutFromBelow) {
  EffectGame game;
  game.Request(effect_type::kFood, 100, 100);
  struct Frame {
    int rows;
    float y;
  };
  const std::vector<Frame> expected = {{18, 104.5f}, {12, 107.5f}, {6, 109.0f}};
  const std::vector<DrawnEffect> timeline = game.Timeline(kQuarterSecond, 10);
  ASSERT_EQ(timeline.size(), expected.size());
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(timeline[frame].source.Height(), expected[frame].rows);
    EXPECT_EQ(timeline[frame].source.Width(), 24);
    EXPECT_NEAR(timeline[frame].centre_y, expected[frame].y, 1.0);
    EXPECT_EQ(timeline[frame].alpha, 255u);
  }
}

// Leaving (parameter 0) plays the pictures forwards while shrinking, arriving (1) plays the last three
// backwards while growing; each holds once the life has fallen to its threshold.
TEST(EffectMotion, ATeleportPlaysItsPicturesByDirection) {
  struct Case {
    int32_t parameter;
    float scale;
    std::vector<int> pictures;
    std::vector<float> scales;
  };
  const Case cases[] = {
      {0, 0.5f, {1, 2, 3, 3, 3}, {0.4375f, 0.375f, 0.3125f, 0.25f, 0.1875f}},
      {1, 0.2f, {3, 2, 1, 1, 1}, {0.2625f, 0.325f, 0.3875f, 0.45f, 0.5125f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    EffectGame game;
    game.Request(effect_type::kTeleport, 100, 100, c.scale, 0.0f, c.parameter);
    const std::vector<DrawnEffect> timeline = game.Timeline(kQuarterSecond, 10);
    ASSERT_EQ(timeline.size(), c.pictures.size());
    for (size_t frame = 0; frame < timeline.size(); ++frame) {
      SCOPED_TRACE(frame);
      EXPECT_EQ(timeline[frame].source.top, c.pictures[frame] * 102);
      EXPECT_EQ(timeline[frame].source.Height(), 102);
      EXPECT_NEAR(timeline[frame].scale, c.scales[frame], 1e-5);
    }
  }
}

// The burst shakes about its place by random steps that narrow with its life; below a tenth of a second
// of life it stands still, and each shake is undone after drawing.
TEST(EffectMotion, TheEnemyBurstShakesLessAndLessThenStandsStill) {
  EffectGame game;
  // life 0.75: steps of 0 to 14 less 7.5; life 0.5: 0 to 9 less 5; life 0.25: 0 to 4 less 2.5.
  game.platform.random.Queue({3, 14, 9, 0, 2, 4});
  game.Request(effect_type::kCreateEnemy, 200, 200);
  struct Centre {
    float x, y;
  };
  const std::vector<Centre> expected = {{195.5f, 206.5f}, {204, 195}, {199.5f, 201.5f}, {200, 200}};
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    SCOPED_TRACE(frame);
    const std::vector<DrawnEffect> drawn = game.Step(frame < 3 ? kQuarterSecond : 200);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn.front().centre_x, expected[frame].x, 1.0);
    EXPECT_NEAR(drawn.front().centre_y, expected[frame].y, 1.0);
  }
  EXPECT_EQ(game.platform.random.Remaining(), 0u);
}

// A petal falls 40 pixels a second and sways by its speed, starting at 5 and drawn anew each time its
// one-second timer runs below 0. It lives until it has fallen below y 500.
TEST(EffectMotion, APetalFallsAndSwaysUntilItPassesTheBottom) {
  EffectGame game;
  game.platform.random.Queue({3});  // the second sway: 50
  game.Request(effect_type::kPetal, 300, 440);
  struct Frame {
    float x, y, degrees;
  };
  const std::vector<Frame> expected = {{301.25f, 450, -1.25f}, {302.5f, 460, -2.5f},  {303.75f, 470, -3.75f},
                                       {305, 480, -5},         {317.5f, 490, -17.5f}, {330, 500, -30}};
  const std::vector<DrawnEffect> timeline = game.Timeline(kQuarterSecond, 10);
  ASSERT_EQ(timeline.size(), expected.size());
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_NEAR(timeline[frame].centre_x, expected[frame].x, 1.0);
    EXPECT_NEAR(timeline[frame].centre_y, expected[frame].y, 1.0);
    EXPECT_NEAR(timeline[frame].degrees, expected[frame].degrees, 1e-3);
    EXPECT_EQ(timeline[frame].alpha, 255u);
  }
  EXPECT_EQ(game.platform.random.Remaining(), 0u);

  // One that starts below the bottom goes at its first step, unseen.
  game.Request(effect_type::kPetal, 300, 600);
  EXPECT_TRUE(game.Step(kQuarterSecond).empty());
  EXPECT_TRUE(game.Step(kQuarterSecond).empty());
}

// The season's picture by the local month, read when the petal starts.
TEST(EffectMotion, APetalTakesThePictureOfTheSeason) {
  const char* const pictures[] = {
      "image\\Effect_ice.dds",   "image\\Effect_fink.dds",  "image\\Effect_fink.dds",  "image\\Effect_fink.dds",
      "image\\Effect_Green.dds", "image\\Effect_Green.dds", "image\\Effect_Green.dds", "image\\Effect_leaf.dds",
      "image\\Effect_leaf.dds",  "image\\Effect_leaf.dds",  "image\\Effect_ice.dds",   "image\\Effect_ice.dds",
  };
  EffectGame game;
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    game.platform.clock.SetMonth(month);
    game.Request(effect_type::kPetal, 100, 100);
    const std::vector<DrawnEffect> drawn = game.Step(10);
    ASSERT_EQ(drawn.size(), static_cast<size_t>(month));
    EXPECT_EQ(drawn.back().texture_id, game.TextureId(pictures[month - 1]));
  }
}

}  // namespace
