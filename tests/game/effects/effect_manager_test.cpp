#include "game/effects/effect_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "effect_game.h"
#include "game/effects/effect_factory.h"
#include "game/field/stage_world.h"
#include "support/map_text_builder.h"

namespace {

using game_test::DrawnEffect;
using game_test::EffectGame;

std::vector<float> CentresX(const std::vector<DrawnEffect>& drawn) {
  std::vector<float> xs;
  for (const DrawnEffect& effect : drawn) xs.push_back(effect.centre_x);
  return xs;
}

// Slot order is drawing order: requests delivered together fill the lowest free slots in the order they
// came, and a new effect in a freed low slot is drawn beneath older ones.
TEST(EffectManager, RequestsTakeTheLowestFreeSlots) {
  EffectGame game;
  game.Request(effect_type::kMine, 10, 100);  // lives 0.8 s
  game.Request(effect_type::kLight, 20, 100);
  game.Request(effect_type::kLight, 30, 100);
  EXPECT_EQ(CentresX(game.Step(100)), (std::vector<float>{10, 20, 30}));

  // The mine ends in this frame and is not drawn in it.
  EXPECT_EQ(CentresX(game.Step(700)), (std::vector<float>{20, 30}));
  game.Request(effect_type::kLight, 40, 100);
  game.Request(effect_type::kLight, 50, 100);
  EXPECT_EQ(CentresX(game.Step(100)), (std::vector<float>{40, 20, 30, 50}));
}

TEST(EffectManager, AFullPoolDropsRequestsUntilASlotFrees) {
  EffectGame game;
  game.Request(effect_type::kMine, -100, 100);
  for (size_t slot = 1; slot < EffectManager::kSlots; ++slot) game.Request(effect_type::kLight, 100, 100);
  EXPECT_EQ(game.Step(100).size(), EffectManager::kSlots);

  game.Request(effect_type::kLight, 300, 100);
  std::vector<DrawnEffect> drawn = game.Step(100);
  EXPECT_EQ(drawn.size(), EffectManager::kSlots);
  EXPECT_NEAR(drawn.front().centre_x, -100, 1.0);  // the mine still in slot 0, nothing at 300

  EXPECT_EQ(game.Step(700).size(), EffectManager::kSlots - 1);  // the mine has ended
  game.Request(effect_type::kLight, 300, 100);
  drawn = game.Step(100);
  ASSERT_EQ(drawn.size(), EffectManager::kSlots);
  EXPECT_NEAR(drawn.front().centre_x, 300, 1.0);
}

TEST(EffectManager, UnknownTypesAndOtherMessagesCreateNothing) {
  EffectGame game;
  for (int32_t type : {0, 15, -1, 1000}) game.Request(type, 100, 100);
  GetEffectManager()->OnMessage(SceneChangeMessage());
  game.Request(effect_type::kLight, 70, 100);
  EXPECT_EQ(CentresX(game.Step(100)), (std::vector<float>{70}));
}

// Clearing deletes the effects alive now; requests already posted still arrive and create theirs.
TEST(EffectManager, ClearDeletesTheLivingEffectsButNotTheRequestsOnTheirWay) {
  EffectGame game;
  game.Request(effect_type::kLight, 10, 100);
  game.Request(effect_type::kDoong, 20, 100);
  EXPECT_EQ(game.Step(100).size(), 2u);
  game.Request(effect_type::kLight, 30, 100);
  GetEffectManager()->Clear();
  EXPECT_EQ(CentresX(game.Step(100)), (std::vector<float>{30}));
}

// An effect that follows the map is placed at a map point: the world's scroll moves it on screen, also
// while it waits and when the world scrolls during its life. One that does not follow stays put.
TEST(EffectManager, EffectsThatFollowTheMapMoveWithItsScroll) {
  EffectGame game;
  StageWorld& world = *GetWorld();
  MapTextBuilder level;
  level.ground = EmptyGround(40, 40);
  const std::string text = level.Build();
  game.data.Write("level.vmz", std::vector<uint8_t>(text.begin(), text.end()));
  ASSERT_TRUE(world.LoadMap("level.vmz"));
  ASSERT_TRUE(world.Scroll(-48, -24));

  // Added at once, so it takes slot 0 before the request is delivered.
  GetEffectManager()->Add(effect_type::kLight, {200, 200, 0}, {}, 1.0f, false, 0, 0.0f);
  game.Request(effect_type::kLight, 100, 100);
  std::vector<DrawnEffect> drawn = game.Step(100);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[0].centre_x, 200, 1.0);
  EXPECT_NEAR(drawn[0].centre_y, 200, 1.0);
  EXPECT_NEAR(drawn[1].centre_x, 52, 1.0);
  EXPECT_NEAR(drawn[1].centre_y, 76, 1.0);

  ASSERT_TRUE(world.Scroll(-24, 0));
  drawn = game.Step(100);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[0].centre_x, 200, 1.0);
  EXPECT_NEAR(drawn[1].centre_x, 28, 1.0);
}

}  // namespace
