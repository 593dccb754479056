/*
 * Checks how painting through the fixture's Click and ClickAt changes a fresh 10 by 10 map's lower
 * layer, its edge layer and its undo count. A new map already holds one undo level, so one
 * recorded change reads as a count of 2. The tests cover tile codes per kind, paper edge tiling,
 * repeated clicks, clicks that miss the map, and one-way cells turning in place.
 */
#include <gtest/gtest.h>

#include <set>

#include "editor/model/document_fixture.h"

namespace {

class Painting : public DocumentFixture {
 protected:
  // Every test starts from an empty 10 by 10 map.
  void SetUp() override { document.NewMap(10, 10); }
};

TEST_F(Painting, OneCellWritesTheKindAndOneOfItsCodes) {
  struct Case {
    CellKind kind;
    std::set<int> codes;
  };
  // Each set lists every tile code the test accepts for that kind, so paper passes with any code
  // from 20 to 24 and stone with 7 or 27.
  const Case cases[] = {
      {CellKind::kPaper, {20, 21, 22, 23, 24}},
      {CellKind::kStone, {7, 27}},
      {CellKind::kMud, {8}},
      {CellKind::kWormHole, {9}},
      {CellKind::kFood, {10}},
      {CellKind::kFilth, {11}},
      {CellKind::kMine, {14}},
      {CellKind::kTrap, {15}},
      {CellKind::kOneWay, {13}},
  };
  for (const Case& c : cases) {
    // A new map for each case leaves cell (4,5) empty and puts the undo count back to one level,
    // so the cases do not see each other's paint.
    document.NewMap(10, 10);
    Click(c.kind, ToolMode::kOneCell, 4, 5);
    EXPECT_EQ(Lower(4, 5).kind, c.kind);
    EXPECT_TRUE(c.codes.contains(Lower(4, 5).tile)) << Lower(4, 5).tile;
    // 2 is the new map's own level plus this click's level.
    EXPECT_EQ(document.GetUndoCount(), 2) << "one recorded change";
    EXPECT_EQ(Lower(5, 5).kind, CellKind::kEmpty) << "nothing else";
  }
}

// A lone paper cell must get an edge base between 125 and 129. Painting its east neighbour moves
// that base out of the value it had alone. Stone then drops the cell from the paper area, and the
// neighbour's base returns to the 125 to 129 range.
TEST_F(Painting, PaperIsTiledAndOtherKindsTakeTheCellOutOfThePaperArea) {
  Click(CellKind::kPaper, ToolMode::kOneCell, 4, 4);
  EXPECT_TRUE(Edge(4, 4).used);
  const int open_on_all_sides = Edge(4, 4).base;
  EXPECT_GE(open_on_all_sides, 125);
  EXPECT_LE(open_on_all_sides, 129);

  Click(CellKind::kPaper, ToolMode::kOneCell, 5, 4);
  EXPECT_NE(Edge(4, 4).base, open_on_all_sides) << "the neighbour re-tiled: its east side closed";
  EXPECT_TRUE(Edge(5, 4).used);

  Click(CellKind::kStone, ToolMode::kOneCell, 4, 4);
  EXPECT_FALSE(Edge(4, 4).used);
  EXPECT_GE(Edge(5, 4).base, 125) << "open on all sides again";
  EXPECT_LE(Edge(5, 4).base, 129);
}

// A second mud click on a mud cell records nothing, so the count stays at 2. A second paper click
// records again, giving 4. With held set, two ClickAt calls on one cell add only one level (5),
// and the last painted cell is (3,3).
TEST_F(Painting, RepeatsAreIgnoredExceptPaperOnANewPress) {
  Click(CellKind::kMud, ToolMode::kOneCell, 1, 1);
  Click(CellKind::kMud, ToolMode::kOneCell, 1, 1);
  EXPECT_EQ(document.GetUndoCount(), 2) << "the cell already has the kind";

  Click(CellKind::kPaper, ToolMode::kOneCell, 2, 2);
  Click(CellKind::kPaper, ToolMode::kOneCell, 2, 2);
  EXPECT_EQ(document.GetUndoCount(), 4) << "paper repaints paper";

  held = true;
  ClickAt(3, 3);
  ClickAt(3, 3);
  EXPECT_EQ(document.GetLastCell(), (IntPoint{3, 3}));
  EXPECT_EQ(document.GetUndoCount(), 5) << "a drag paints a cell once";
}

// The map is 10 cells of 24 pixels each, so x = 240 is the first pixel past it and 9 * 24 + 23 =
// 239 is the last pixel inside. Off-map clicks leave the modified flag clear, and picking there
// gives kNone.
TEST_F(Painting, ClicksOffTheMapOrWithoutAMapDoNothing) {
  document.SetModified(false);
  const ToolChoice stone{CellKind::kStone, ToolMode::kOneCell};
  document.ApplyTool(10 * 24, 0, CellKind::kNone, stone, false);
  document.ApplyTool(0, 10 * 24 + 5, CellKind::kNone, stone, false);
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.PickKind(10 * 24, 0), CellKind::kNone);
  EXPECT_EQ(document.PickKind(9 * 24 + 23, 0), CellKind::kEmpty);

  // Once the map is closed, a click paints nothing, and both the lower layer and the pick report
  // kNone.
  document.CloseMap();
  document.ApplyTool(0, 0, CellKind::kEmpty, stone, false);
  EXPECT_EQ(Lower(0, 0).kind, CellKind::kNone);
  EXPECT_EQ(document.PickKind(0, 0), CellKind::kNone);
}

// Clicking a one-way cell again adds 20 to its code each time: 13, 33, 53, 73, then back to 13
// after four clicks. The undo count must not change.
TEST_F(Painting, OneWayCellsCycleThroughTheirFourDirections) {
  Click(CellKind::kOneWay, ToolMode::kOneCell, 3, 3);
  ASSERT_EQ(Lower(3, 3).tile, 13);
  const int levels = document.GetUndoCount();
  const int expected[] = {33, 53, 73, 13};
  for (const int code : expected) {
    ClickAt(3, 3);
    EXPECT_EQ(Lower(3, 3).tile, code);
  }
  EXPECT_EQ(document.GetUndoCount(), levels) << "cycling records nothing";
}

}  // namespace
