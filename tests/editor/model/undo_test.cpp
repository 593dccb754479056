#include <gtest/gtest.h>

#include "editor/model/document_fixture.h"

namespace {

class Undo : public DocumentFixture {
 protected:
  void SetUp() override { document.NewMap(100, 100); }
};

TEST_F(Undo, RecordedChangesTakeOneMorePressThanTheirNumber) {
  for (int column = 0; column < 3; ++column) Click(CellKind::kMud, ToolMode::kOneCell, column, 0);

  PressUndo();
  EXPECT_EQ(Lower(2, 0).kind, CellKind::kMud) << "the newest level is the map as shown";
  const CellKind expected[][3] = {{CellKind::kMud, CellKind::kMud, CellKind::kEmpty},
                                  {CellKind::kMud, CellKind::kEmpty, CellKind::kEmpty},
                                  {CellKind::kEmpty, CellKind::kEmpty, CellKind::kEmpty},
                                  {CellKind::kEmpty, CellKind::kEmpty, CellKind::kEmpty}};
  for (const auto& row : expected) {
    PressUndo();
    for (int column = 0; column < 3; ++column) EXPECT_EQ(Lower(column, 0).kind, row[column]) << column;
  }
  EXPECT_EQ(document.GetUndoCount(), 0);
}

TEST_F(Undo, ARequestWithinAFewFramesOfTheLastIsIgnored) {
  Click(CellKind::kMud, ToolMode::kOneCell, 0, 0);
  Click(CellKind::kMud, ToolMode::kOneCell, 1, 0);
  PressUndo();
  document.FrameMove(0.1f);
  document.Undo();
  EXPECT_EQ(document.GetUndoCount(), 2);
  document.FrameMove(0.06f);
  document.Undo();
  EXPECT_EQ(document.GetUndoCount(), 1);
  EXPECT_EQ(Lower(1, 0).kind, CellKind::kEmpty);
}

TEST_F(Undo, ChangesThatRecordNothingAreTakenBackByTheNextPress) {
  Click(CellKind::kMud, ToolMode::kOneCell, 0, 0);
  Click(CellKind::kStone, ToolMode::kFill, 50, 50);
  document.SetModified(false);
  PressUndo();
  EXPECT_EQ(Lower(50, 50).kind, CellKind::kEmpty);
  EXPECT_EQ(Lower(0, 0).kind, CellKind::kMud);
  EXPECT_TRUE(document.IsModified()) << "the map differs from the file again";
}

TEST_F(Undo, APressThatChangesNothingLeavesTheMapUnmodified) {
  Click(CellKind::kMud, ToolMode::kOneCell, 0, 0);
  document.SetModified(false);
  PressUndo();
  EXPECT_FALSE(document.IsModified()) << "the newest level is the map as shown";
  PressUndo();
  EXPECT_TRUE(document.IsModified());
  document.SetModified(false);
  PressUndo();
  EXPECT_FALSE(document.IsModified()) << "an empty history";
}

TEST_F(Undo, TheNewestTwoHundredLevelsAreKept) {
  // Change i paints cell i - 1 of the first rows; with 206 levels recorded, the oldest six are gone.
  for (int change = 1; change <= 205; ++change) {
    Click(CellKind::kMud, ToolMode::kOneCell, (change - 1) % 100, (change - 1) / 100);
  }
  EXPECT_EQ(document.GetUndoCount(), 200);
  for (int press = 0; press < 205; ++press) PressUndo();
  EXPECT_EQ(document.GetUndoCount(), 0);
  for (int cell = 0; cell < 8; ++cell) {
    EXPECT_EQ(Lower(cell % 100, 0).kind, cell < 6 ? CellKind::kMud : CellKind::kEmpty) << cell;
  }
}

}  // namespace
