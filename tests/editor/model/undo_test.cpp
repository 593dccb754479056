#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Undo on maps that are not square: each press gives back the map as a change left it, its layers cell for
// cell and its gate pairs. The changes reach the last column and the last row, which a level that took its
// rows for columns, or its columns for rows, would lose on one shape or the other.
TEST_F(Undo, EveryLevelComesBackWholeOnAWideAndOnATallMap) {
  struct Shape {
    const char* what;
    int width, height;
  };
  struct Seen {
    int changes;  // recorded since the map was made
    StageMap map;
  };
  for (const Shape& shape : {Shape{"wide", 40, 20}, Shape{"tall", 20, 40}}) {
    SCOPED_TRACE(shape.what);
    document.NewMap(shape.width, shape.height);
    std::vector<Seen> seen;
    const auto see = [&] { seen.push_back({document.GetUndoCount() - 1, document.GetMap()}); };
    see();
    const int last_column = shape.width - 1;
    const int last_row = shape.height - 1;
    Click(CellKind::kStone, ToolMode::kOneCell, last_column, 0);
    see();
    Click(CellKind::kMud, ToolMode::kOneCell, 0, last_row);
    see();
    Click(CellKind::kGate, ToolMode::kOneCell, last_column, last_row / 2);
    ClickAt(last_column / 2, last_row);
    see();
    Click(CellKind::kPaper, ToolMode::kOneCell, last_column, last_row);  // edges up to the border
    see();
    ASSERT_EQ(seen.back().changes, 5) << "each end of the pair is a change of its own";

    PressUndo();  // the newest level is the map as shown
    for (auto at = seen.rbegin(); at != seen.rend(); ++at) {
      while (document.GetUndoCount() > at->changes) PressUndo();
      SCOPED_TRACE("back to the map after " + std::to_string(at->changes) + " changes");
      ASSERT_EQ(document.GetUndoCount(), at->changes);
      const StageMap& shown = document.GetMap();
      EXPECT_TRUE(shown.lower == at->map.lower);
      EXPECT_TRUE(shown.edges == at->map.edges);
      GatePairs shown_pairs;
      GatePairs expected_pairs;
      shown_pairs.Take(shown);
      expected_pairs.Take(at->map);
      EXPECT_TRUE(shown_pairs == expected_pairs);
    }
  }
}

// A level taken out and then used again holds only the newer map: nothing it held before comes back, and a
// restore that changes nothing says so.
TEST(EditHistoryLevel, UsedAgainHoldsOnlyTheNewerMap) {
  plat::ScriptedRandom random;
  MapDocument with_pair(random);
  with_pair.NewMap(10, 10);
  const ToolChoice gate{.kind = CellKind::kGate, .mode = ToolMode::kOneCell};
  for (const int x : {12, 60}) with_pair.ApplyTool(x, 12, with_pair.PickKind(x, 12), gate, false);
  ASSERT_TRUE(with_pair.GetMap().gates.At(0, 0).used);
  MapDocument without(random);
  without.NewMap(10, 10);

  EditHistory history;
  history.Record(with_pair.GetMap());
  StageMap shown = with_pair.GetMap();
  bool changed = true;
  ASSERT_TRUE(history.RestoreNewest(shown, changed));
  EXPECT_FALSE(changed);
  history.Record(without.GetMap());
  shown = without.GetMap();
  ASSERT_TRUE(history.RestoreNewest(shown, changed));
  EXPECT_FALSE(changed);
  EXPECT_EQ(shown.gates, without.GetMap().gates);
  EXPECT_EQ(shown.lower, without.GetMap().lower);
}

// An undo level copies the written part of both layers: a map's layers are written over its cells and the
// border row and column the drawing reads, whatever map came before, so that its levels are as small as it.
TEST(UndoLevelSize, FollowsTheMap) {
  struct Case {
    const char* what;
    int before;  // the side of the map before, 0 for none
    int side;
  };
  for (const Case& c :
       {Case{"a first map", 0, 10}, Case{"after a larger map", 100, 10}, Case{"after a smaller map", 10, 100}}) {
    SCOPED_TRACE(c.what);
    plat::ScriptedRandom random;
    MapDocument document(random);
    if (c.before > 0) document.NewMap(c.before, c.before);
    document.NewMap(c.side, c.side);
    // Paper in the last cell lays edges up to the border.
    const int corner = (c.side - 1) * MapDocument::kCellSize + 1;
    const ToolChoice paper{.kind = CellKind::kPaper, .mode = ToolMode::kOneCell};
    document.ApplyTool(corner, corner, document.PickKind(corner, corner), paper, false);
    const StageMap& map = document.GetMap();
    EXPECT_EQ(map.lower.At(c.side - 1, c.side - 1).kind, CellKind::kPaper);
    for (const int written :
         {map.lower.WrittenColumns(), map.lower.WrittenRows(), map.edges.WrittenColumns(), map.edges.WrittenRows()}) {
      EXPECT_LE(written, c.side + 1);
    }
  }
}

}  // namespace
