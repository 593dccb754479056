/*
 * These tests check StageWorld's layout and its state around a load. They cover whole-cell
 * centring margins, separate scroll limits per axis, bounds on SetCellKind, what the world refuses
 * before any map is loaded, and which choices survive a load. SizedWorld adds LoadSize, which
 * builds and loads an empty map of the given size through the fixture.
 */
#include "game/field/stage_world.h"

#include <gtest/gtest.h>

#include <string>

#include "game/field/world_fixture.h"
#include "support/map_text_builder.h"

namespace {

class SizedWorld : public WorldFixture {
 protected:
  bool LoadSize(int width, int height) {
    MapTextBuilder level;
    level.ground = EmptyGround(width, height);
    return LoadText(level.Build());
  }
};

TEST_F(SizedWorld, SmallMapsAreCentredByWholeCells) {
  const struct {
    int size;
    int margin;
  } cases[] = {{1, 9}, {10, 5}, {15, 2}, {19, 0}, {20, 0}, {100, 0}};
  for (const auto& entry : cases) {
    ASSERT_TRUE(LoadSize(entry.size, 12)) << entry.size;
    EXPECT_EQ(world.GetMarginX(), entry.margin) << entry.size;
    EXPECT_EQ(world.GetMarginY(), 4);
  }
}

TEST_F(SizedWorld, EachAxisScrollsWithinItsOwnRange) {
  // A narrow, tall map: its columns fit the field, its rows reach 480 pixels beyond it.
  ASSERT_TRUE(LoadSize(10, 40));
  EXPECT_FALSE(world.Scroll(-1, 0));
  EXPECT_FALSE(world.Scroll(0, 1));
  // The -479.5 and -0.5 steps land exactly on the limit of -480 = (40 - 20) * 24 pixels. Any step
  // past that fails.
  EXPECT_TRUE(world.Scroll(0, -479.5f));
  EXPECT_FALSE(world.Scroll(0, -1));
  EXPECT_TRUE(world.Scroll(0, -0.5f));
  EXPECT_FALSE(world.Scroll(-1, 0));
  EXPECT_EQ(world.GetScroll().y, -480);
  EXPECT_EQ(world.GetScroll().x, 0);

  ASSERT_TRUE(LoadSize(40, 10));
  // Loading resets the scroll, so the y offset of -480 left by the tall map is gone.
  EXPECT_EQ(world.GetScroll().y, 0);  // loading puts the view back
  EXPECT_FALSE(world.Scroll(0, -1));
  EXPECT_TRUE(world.Scroll(-480, 0));
  EXPECT_FALSE(world.Scroll(-1, 0));
  EXPECT_FALSE(world.Scroll(-1, 1));  // a step that fails on one axis moves neither
  EXPECT_EQ(world.GetScroll().x, -480);
}

TEST_F(SizedWorld, TheRunPhaseSetsKindsInsideTheMapOnly) {
  ASSERT_TRUE(LoadSize(4, 4));
  world.SetCellKind(1, 2, CellKind::kMud);
  EXPECT_EQ(Lower(1, 2), (LowerShellCell{CellKind::kMud, 8}));
  const LowerLayer before = world.GetLowerLayer();
  // Column 4 of a 4-wide map and column -1 are outside it. Both calls leave the lower layer as it
  // was.
  world.SetCellKind(4, 0, CellKind::kMud);
  world.SetCellKind(-1, 0, CellKind::kMud);
  EXPECT_EQ(world.GetLowerLayer(), before);
}

TEST_F(WorldFixture, NothingIsEditableBeforeAMapIsLoaded) {
  EXPECT_FALSE(world.IsLoaded());
  EXPECT_EQ(world.KindAt(240, 240), CellKind::kNone);
  world.SetSelectedKind(CellKind::kStone);
  EXPECT_FALSE(world.PlaceTool(240, 240, CellKind::kEmpty));
  world.Start();
  world.ResetLayers();
  EXPECT_EQ(world.GetToolUses(), MaxUseTable{});
  EXPECT_EQ(world.GetStage(), StageWorld::kNoStage);
}

TEST_F(WorldFixture, ChoicesMadeOnOtherScreensOutliveALoad) {
  // A 300-character name checks that the picked path is kept whole.
  const std::string long_name = "mapdata\\" + std::string(300, 'a') + ".vmz";
  world.SetPickedMapPath(long_name);
  world.SetStage(5);
  world.SetSelectedKind(CellKind::kMine);
  world.SetJustCleared(true);
  MapTextBuilder level;
  level.ground = EmptyGround(3, 3);
  ASSERT_TRUE(LoadText(level.Build()));
  EXPECT_EQ(world.GetPickedMapPath(), long_name);
  EXPECT_EQ(world.GetStage(), 5);
  EXPECT_EQ(world.GetSelectedKind(), CellKind::kMine);
  EXPECT_TRUE(world.IsJustCleared());
}

}  // namespace
