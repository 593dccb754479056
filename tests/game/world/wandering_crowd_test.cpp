#include "game/world/wandering_crowd.h"

#include <gtest/gtest.h>

#include <vector>

#include "world_game.h"

namespace world_test {
namespace {

struct Placed {
  int kind;
  float x, y, target_x, target_y;
};

std::vector<Placed> Describe(const std::vector<std::unique_ptr<WalkingCharacter>>& characters) {
  std::vector<Placed> placed;
  for (const auto& character : characters) {
    placed.push_back({character->GetKind(), character->GetPosition().x, character->GetPosition().y,
                      character->GetTarget().x, character->GetTarget().y});
  }
  return placed;
}

void ExpectPlaced(const std::vector<Placed>& actual, const std::vector<Placed>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].kind, expected[i].kind);
    EXPECT_EQ(actual[i].x, expected[i].x);
    EXPECT_EQ(actual[i].y, expected[i].y);
    EXPECT_EQ(actual[i].target_x, expected[i].target_x);
    EXPECT_EQ(actual[i].target_y, expected[i].target_y);
  }
}

// Each collected kind with a character joins the crowd near (285, 300), two numbers drawn for its place
// (x first) whether or not the kind has a character, then two for its first target (y first) in the area
// from (284, 327).
TEST(WanderingCrowd, MadeFromTheCollectionFlags) {
  PlayerData player = Progress(1);
  player.collection = {1, 1, 0, 1, 0, 0, 0, 0, 1, 0};
  WorldGame game;
  game.Enter(player, 0,
             {/* kind 0 */ 7, 8, /* kind 1 */ 31, 62, 41, 115, /* kind 3 */ 9, 9, /* kind 8 */ 29, 0, 39, 112});
  ExpectPlaced(Describe(game.Crowd()), {{1, 286, 302, 286, 328}, {8, 314, 300, 396, 366}});
}

// Without a player file the crowd is the first character alone, at (300, 300).
TEST(WanderingCrowd, NewGameHasTheFirstCharacter) {
  WorldGame game;
  game.Enter(std::nullopt, 0, {40, 226});
  ExpectPlaced(Describe(game.Crowd()), {{1, 300, 300, 284, 327}});
}

// A character that has arrived gets a new target in the area from (264, 330), y drawn first.
TEST(WanderingCrowd, ArrivedCharactersWalkOn) {
  WorldGame game;
  WanderingCrowd crowd;
  game.platform.random.Queue({7, 16});
  crowd.Add(1, 300, 334, 0);
  ASSERT_EQ(crowd.GetCharacters()[0]->GetTarget().x, 300);
  game.platform.random.Queue({12, 170});
  crowd.FrameMove();
  const WalkingCharacter& walker = *crowd.GetCharacters()[0];
  EXPECT_FALSE(walker.IsArrived());
  EXPECT_EQ(walker.GetTarget().x, 264 + 50);
  EXPECT_EQ(walker.GetTarget().y, 330 + 12);
  crowd.Release();
  EXPECT_TRUE(crowd.GetCharacters().empty());
}

// One bubble pass a frame: a character below another moves one place later in the drawing order.
TEST(WanderingCrowd, LowerCharactersMoveLaterInTheDrawingOrder) {
  WorldGame game;
  WanderingCrowd crowd;
  crowd.Add(1, 300, 360, 0);
  crowd.Add(2, 300, 350, 0);
  crowd.Add(5, 300, 340, 0);
  const auto kinds = [&crowd] {
    std::vector<int> order;
    for (const auto& character : crowd.GetCharacters()) order.push_back(character->GetKind());
    return order;
  };
  crowd.FrameMove();
  EXPECT_EQ(kinds(), (std::vector<int>{2, 5, 1}));
  crowd.FrameMove();
  EXPECT_EQ(kinds(), (std::vector<int>{5, 2, 1}));
}

// Kinds without a character add nothing and draw no numbers; a full crowd takes no more.
TEST(WanderingCrowd, RefusesKindsWithoutCharactersAndAFullCrowd) {
  WorldGame game;
  WanderingCrowd crowd;
  const int draws = game.platform.random.Draws();
  for (int kind : {0, 3, 4, 13, -1}) crowd.Add(kind, 300, 300, 0);
  EXPECT_TRUE(crowd.GetCharacters().empty());
  EXPECT_EQ(game.platform.random.Draws(), draws);
  for (size_t i = 0; i <= WanderingCrowd::kCapacity; ++i) crowd.Add(1, 300, 300, 0);
  EXPECT_EQ(crowd.GetCharacters().size(), WanderingCrowd::kCapacity);
}

}  // namespace
}  // namespace world_test
