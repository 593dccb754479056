/*
 * Checks the object tool: placing an image in a numbered slot, erasing single points, the image
 * names the document refuses, the limit on how many images a map holds, and the slot commands that
 * clear, empty or drop a slot. `PlaceIn` selects a slot, loads an image name for it, and clicks in
 * object mode on a fresh 10 by 10 map. Each placement consumes the loaded image, so every
 * placement loads one again.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/model/document_fixture.h"

namespace {

class Objects : public DocumentFixture {
 protected:
  void SetUp() override { document.NewMap(10, 10); }

  // `SetObjectImage` must accept the name before the click, or the placement has no image to use.
  void PlaceIn(int slot, std::string_view image, int column, int row) {
    tool.slot = slot;
    ASSERT_TRUE(document.SetObjectImage(image, tool.slot));
    Click(CellKind::kNone, ToolMode::kObject, column, row);
  }
};

TEST_F(Objects, APlacementCoversTheCellsAroundTheClickInsideTheMap) {
  PlaceIn(3, "tree.dds", 0, 0);
  const MatterRecord& record = Slot(3);
  EXPECT_TRUE(record.used);
  EXPECT_EQ(record.image, "tree.dds");
  EXPECT_EQ(record.ref, 0);
  ASSERT_EQ(record.points.size(), 25u);
  // The points cover a block clipped to the map, from five cells before the click to four after.
  // Their third number rises by 1 per column and 10 per row and is 55 at the clicked cell, so a
  // click at (0, 0) keeps 25 points from (0, 0) to (4, 4).
  EXPECT_EQ(record.points.front(), (MatterPoint{0, 0, 55}));
  EXPECT_EQ(record.points[5], (MatterPoint{0, 1, 65}));
  EXPECT_EQ(record.points.back(), (MatterPoint{4, 4, 99}));
  EXPECT_EQ(document.GetMap().matter_count, 1);
  EXPECT_FALSE(document.IsObjectLoaded()) << "each placement needs a new image";
  EXPECT_TRUE(document.IsSlotMarked(3));

  PlaceIn(3, "rock.dds", 5, 5);
  // A click at (5, 5) covers the whole 10 by 10 map. The slot keeps one record and its `ref` moves
  // to the new image, added at index 1.
  EXPECT_EQ(Slot(3).points.size(), 100u) << "the earlier points are replaced";
  EXPECT_EQ(Slot(3).ref, 1);
  EXPECT_EQ(document.GetMap().matter_count, 1);
  EXPECT_EQ(document.GetMap().upper_images, (std::vector<std::string>{"tree.dds", "rock.dds"}));
}

TEST_F(Objects, TheEraserRemovesThePointOnTheCell) {
  PlaceIn(0, "tree.dds", 5, 5);
  Click(CellKind::kNone, ToolMode::kEraser, 5, 5);
  ASSERT_EQ(Slot(0).points.size(), 99u);
  for (const MatterPoint& point : Slot(0).points) EXPECT_FALSE(point.x == 5 && point.y == 5);
}

TEST_F(Objects, ImageNamesThatCannotBeWrittenAreRefused) {
  tool.slot = 0;
  // A name with a folder part, a space, a backslash, or no characters at all is refused.
  for (const char* name : {"../tree.dds", "my tree.dds", "", "image\\tree.dds"}) {
    EXPECT_FALSE(document.SetObjectImage(name, tool.slot)) << name;
  }
  EXPECT_FALSE(document.IsObjectLoaded());
}

TEST_F(Objects, AFiftyFirstImageIsNotPlaced) {
  // `kMaxUpperImages` placements fill the image list to 50.
  for (int i = 0; i < kMaxUpperImages; ++i) PlaceIn(i % kMatterSlots, "image" + std::to_string(i) + ".dds", 5, 5);
  PlaceIn(7, "one_more.dds", 1, 1);
  EXPECT_EQ(document.GetMap().upper_images.size(), 50u);
  // The extra placement is not made, so slot 7 keeps the last image placed in it earlier.
  EXPECT_EQ(Slot(7).image, "image7.dds") << "the slot keeps its object";
}

TEST_F(Objects, SlotCommandsCheckTheSelectionFirst) {
  document.CloseMap();
  // The missing map is reported before the slot is looked at.
  EXPECT_EQ(document.EmptyObjectSlot(tool.slot), ObjectSelection::kNoMap);
  document.NewMap(10, 10);
  tool.slot = MapDocument::kNoSlot;
  EXPECT_EQ(document.ClearObjectPoints(tool.slot), ObjectSelection::kNoSlot);
  EXPECT_EQ(document.EmptyObjectSlot(tool.slot), ObjectSelection::kNoSlot);
  EXPECT_EQ(document.GetMap().matter_count, 0);
}

TEST_F(Objects, EmptyFreesTheSlotAndClearKeepsIt) {
  PlaceIn(2, "tree.dds", 5, 5);
  PlaceIn(4, "tree.dds", 5, 5);
  document.SetModified(false);

  tool.slot = 2;
  // Clearing drops the points and the `ref` to -1 but keeps the slot in use, marked and counted.
  document.ClearObjectPoints(tool.slot);
  EXPECT_TRUE(Slot(2).used);
  EXPECT_TRUE(Slot(2).points.empty());
  EXPECT_EQ(Slot(2).ref, -1);
  EXPECT_TRUE(document.IsSlotMarked(2));
  EXPECT_TRUE(document.IsModified());

  tool.slot = 4;
  document.EmptyObjectSlot(tool.slot);
  EXPECT_FALSE(Slot(4).used);
  EXPECT_FALSE(document.IsSlotMarked(4));
  EXPECT_EQ(document.GetMap().matter_count, 1);
  // Emptying a slot that is already empty does not lower `matter_count` again.
  document.EmptyObjectSlot(tool.slot);
  EXPECT_EQ(document.GetMap().matter_count, 1) << "an empty slot counts once";
}

TEST_F(Objects, DroppingTheLoadedImageFreesTheSelectedSlot) {
  PlaceIn(6, "tree.dds", 5, 5);
  document.SetModified(false);
  // `tool.slot` is still 6 from `PlaceIn`, so that slot is freed and no longer counted.
  document.SetObjectLoaded(false, tool.slot);
  EXPECT_FALSE(Slot(6).used);
  EXPECT_EQ(document.GetMap().matter_count, 0);
  EXPECT_TRUE(document.IsModified());
}

}  // namespace
