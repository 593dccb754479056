/*
 * Checks the basic state rules of `MapDocument`: what `NewMap` and `CloseMap` leave behind,
 * conversion between cell kinds and their number codes in the file, the pace of the animation
 * clock, and when changes to the start, end and use limits set the modified flag. Each test uses
 * the `DocumentFixture`, whose queued random source makes code choices predictable.
 */
#include <gtest/gtest.h>

#include "editor/model/document_fixture.h"
#include "editor/model/file_codes.h"

namespace {

using Document = DocumentFixture;

TEST_F(Document, NewMapFillsTheMapWithEmptyCellsAndCountsAsUnsaved) {
  document.NewMap(10, 10);

  int empty_cells = 0;
  // The whole `kLayerSide` square is scanned so that cells outside the 10 by 10 map are shown to
  // stay `kNone`.
  for (int row = 0; row < kLayerSide; ++row) {
    for (int column = 0; column < kLayerSide; ++column) {
      const LowerShellCell& cell = Lower(column, row);
      if (column < 10 && row < 10) {
        EXPECT_EQ(cell.kind, CellKind::kEmpty);
        EXPECT_EQ(cell.tile, 2);
        ++empty_cells;
      } else {
        EXPECT_EQ(cell.kind, CellKind::kNone) << column << "," << row;
      }
    }
  }
  EXPECT_EQ(empty_cells, 100);
  // `NewMap` itself counts as one recorded change, and the map starts out modified.
  EXPECT_EQ(document.GetUndoCount(), 1);
  EXPECT_TRUE(document.IsFileOpen());
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(document.GetMap().lower_atlas, "map.dds");
}

TEST_F(Document, CloseAndNewLeaveNoGateOrObjectOfTheEarlierMap) {
  document.NewMap(12, 12);
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 1);
  Click(CellKind::kGate, ToolMode::kOneCell, 5, 5);
  ASSERT_TRUE(Gate(1, 1).used);

  document.CloseMap();
  EXPECT_FALSE(document.IsFileOpen());
  // The earlier gate pair must not come back with the second `NewMap`; closing clears the cells
  // but keeps the width.
  EXPECT_FALSE(document.IsModified()) << "no map open, whatever the flag holds";
  EXPECT_EQ(Lower(1, 1).kind, CellKind::kNone);
  EXPECT_EQ(document.GetWidth(), 12) << "the size stays";

  document.NewMap(12, 12);
  EXPECT_FALSE(Gate(1, 1).used);
  EXPECT_FALSE(Gate(5, 5).used);
  EXPECT_EQ(Lower(1, 1).kind, CellKind::kEmpty);
}

TEST_F(Document, FileCodesConvertBothWays) {
  struct Case {
    int code;
    CellKind kind;
  };
  // Several codes can read as one kind, and codes with no kind, such as 0, 3 and 25, read as
  // `kNone`.
  const Case cases[] = {{2, CellKind::kEmpty},    {20, CellKind::kPaper},  {24, CellKind::kPaper},
                        {7, CellKind::kStone},    {27, CellKind::kStone},  {8, CellKind::kMud},
                        {9, CellKind::kWormHole}, {12, CellKind::kGate},   {13, CellKind::kOneWay},
                        {53, CellKind::kOneWay},  {73, CellKind::kOneWay}, {15, CellKind::kTrap},
                        {25, CellKind::kNone},    {0, CellKind::kNone},    {3, CellKind::kNone}};
  for (const Case& c : cases) EXPECT_EQ(CodeToKind(c.code), c.kind) << c.code;

  // For kinds with more than one code, the queued values pick among them: 0 and 1 give the two
  // stone codes 7 and 27, and 4 gives paper's 24. With the queue used up, trap and none still give
  // their single codes.
  random.Queue({0, 1, 4});
  EXPECT_EQ(KindToCode(CellKind::kStone, random), 7);
  EXPECT_EQ(KindToCode(CellKind::kStone, random), 27);
  EXPECT_EQ(KindToCode(CellKind::kPaper, random), 24);
  EXPECT_EQ(KindToCode(CellKind::kTrap, random), 15);
  EXPECT_EQ(KindToCode(CellKind::kNone, random), 0);
}

TEST_F(Document, AnimationStepsOnlyAfterMoreThanAFifthOfASecond) {
  // A quarter second is more than a fifth, so every call steps the frame, and the frame wraps at
  // `kAnimationFrames`.
  for (int frame = 1; frame <= 6; ++frame) {
    document.FrameMove(0.25f);
    EXPECT_EQ(document.GetAnimationFrame(), frame % MapDocument::kAnimationFrames);
  }
  MapDocument slow{random};
  // At 0.1 s per call only the third and sixth calls step the frame, so time left over after a
  // step is not carried forward.
  const int expected[] = {0, 0, 1, 1, 1, 2};
  for (const int frame : expected) {
    slow.FrameMove(0.1f);
    EXPECT_EQ(slow.GetAnimationFrame(), frame);
  }
}

TEST_F(Document, ChangingStartEndOrLimitsMarksAnOpenMapModified) {
  // With no map open, changes never set the modified flag.
  document.SetStartPoint({3, 3});
  EXPECT_FALSE(document.IsModified()) << "no map open";

  document.NewMap(10, 10);
  document.SetModified(false);
  // The start is already (3, 3) after `NewMap`, so setting it again is no change.
  document.SetStartPoint({3, 3});
  EXPECT_FALSE(document.IsModified()) << "the same cell";
  document.SetEndPoint({4, 4});
  EXPECT_TRUE(document.IsModified());

  document.SetModified(false);
  document.SetUseLimits({1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(document.GetUseLimits()[6], 7);
}

}  // namespace
