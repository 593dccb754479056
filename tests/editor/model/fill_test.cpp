/*
 * Checks MapDocument's fill tools on a fresh 6 by 6 map through DocumentFixture clicks. A plain
 * fill spreads over the four-connected area of the clicked cell's kind, a fill-all paints every
 * cell, and refused fills leave the map unmodified. Further cases cover paper tiles and edges,
 * gate pairs removed by a fill, and a 100 by 100 fill that must finish without deep recursion.
 */
#include <gtest/gtest.h>

#include "editor/model/document_fixture.h"

namespace {

class Fill : public DocumentFixture {
 protected:
  void SetUp() override { document.NewMap(6, 6); }

  // Walls the top-left 2 by 2 cells in with stone, leaving the corner cell (2, 2) open diagonally.
  void WallTopLeft() {
    // Stone at (2,0), (2,1), (0,2) and (1,2) closes the 2 by 2 corner on its right and bottom
    // sides, while (2,2) touches it only at a corner.
    for (const IntPoint cell : {IntPoint{2, 0}, IntPoint{2, 1}, IntPoint{0, 2}, IntPoint{1, 2}}) {
      Click(CellKind::kStone, ToolMode::kOneCell, cell.x, cell.y);
    }
  }
  // Counts cells whose lower kind matches; each comparison adds 0 or 1.
  int CountKind(CellKind kind) const {
    int count = 0;
    for (int row = 0; row < document.GetHeight(); ++row) {
      for (int column = 0; column < document.GetWidth(); ++column) count += Lower(column, row).kind == kind;
    }
    return count;
  }
};

TEST_F(Fill, FillsTheFourConnectedAreaOfTheKindUnderThePoint) {
  WallTopLeft();
  Click(CellKind::kMud, ToolMode::kFill, 0, 0);
  for (const IntPoint cell : {IntPoint{0, 0}, IntPoint{1, 0}, IntPoint{0, 1}, IntPoint{1, 1}}) {
    EXPECT_EQ(Lower(cell.x, cell.y).kind, CellKind::kMud);
    EXPECT_EQ(Lower(cell.x, cell.y).tile, 8);
  }
  EXPECT_EQ(CountKind(CellKind::kMud), 4);
  EXPECT_EQ(Lower(2, 2).kind, CellKind::kEmpty) << "a diagonal neighbour is not filled";
  EXPECT_EQ(document.GetUndoCount(), 5) << "a fill records no undo level";
}

// Filling the open area (채우기) and papering the whole map (도배) alike.
TEST_F(Fill, PaperGivesEveryCellItsOwnCodeAndTilesItsEdges) {
  for (const ToolMode mode : {ToolMode::kFill, ToolMode::kFillAll}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // A fresh map each round, so the second mode does not start from the first mode's paper.
    document.NewMap(6, 6);
    Click(CellKind::kPaper, mode, 2, 2);
    // All 36 cells, since the new map is one empty area.
    EXPECT_EQ(CountKind(CellKind::kPaper), 36);
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 6; ++column) {
        EXPECT_GE(Lower(column, row).tile, 20);
        EXPECT_LE(Lower(column, row).tile, 24);
        EXPECT_TRUE(Edge(column, row).used);
        EXPECT_EQ(Edge(column, row).base, 0) << "a whole map of paper has no open side";
      }
    }
  }
}

TEST_F(Fill, RefusedFillsChangeNothing) {
  struct Case {
    const char* name;
    CellKind kind;
    ToolMode mode;
  };
  // Each case clicks the empty map at (3,3): empty onto empty, no kind, or a gate, in plain and
  // whole-map mode.
  const Case cases[] = {{"same kind", CellKind::kEmpty, ToolMode::kFill},
                        {"no kind", CellKind::kNone, ToolMode::kFill},
                        {"gate", CellKind::kGate, ToolMode::kFill},
                        {"no kind everywhere", CellKind::kNone, ToolMode::kFillAll},
                        {"gate everywhere", CellKind::kGate, ToolMode::kFillAll}};
  for (const Case& c : cases) {
    // Clears the flag first, so any change a case makes would show.
    document.SetModified(false);
    Click(c.kind, c.mode, 3, 3);
    EXPECT_EQ(CountKind(CellKind::kEmpty), 36) << c.name;
    EXPECT_FALSE(document.IsModified()) << c.name;
  }
}

TEST_F(Fill, AFillOnAGateEndRemovesThePairAndFillsNothing) {
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 1);
  Click(CellKind::kGate, ToolMode::kOneCell, 4, 4);
  // Filling from one gate end turns only that cell into food and clears both ends; the other end
  // (1,1) becomes empty.
  Click(CellKind::kFood, ToolMode::kFill, 4, 4);
  EXPECT_EQ(Lower(4, 4).kind, CellKind::kFood);
  EXPECT_EQ(Lower(1, 1).kind, CellKind::kEmpty);
  EXPECT_FALSE(Gate(4, 4).used);
  EXPECT_FALSE(Gate(1, 1).used);
  EXPECT_EQ(CountKind(CellKind::kFood), 1);
}

// The first fill covers all 10,000 empty cells and the second replaces all of that stone, so each
// walks one connected area of 10,000 cells.
TEST_F(Fill, AWholeLargestMapFillsWithoutDeepRecursion) {
  document.NewMap(100, 100);
  Click(CellKind::kStone, ToolMode::kFill, 50, 50);
  EXPECT_EQ(CountKind(CellKind::kStone), 10000);
  Click(CellKind::kPaper, ToolMode::kFill, 0, 99);
  EXPECT_EQ(CountKind(CellKind::kPaper), 10000);
}

TEST_F(Fill, FillAllPaintsEveryCellAndClearsTheGates) {
  Click(CellKind::kGate, ToolMode::kOneCell, 0, 0);
  Click(CellKind::kGate, ToolMode::kOneCell, 5, 5);
  // Whole-map stone over two gate ends: both gates are cleared and every cell takes tile 7 or 27.
  Click(CellKind::kStone, ToolMode::kFillAll, 2, 2);
  EXPECT_EQ(CountKind(CellKind::kStone), 36);
  EXPECT_FALSE(Gate(0, 0).used);
  EXPECT_FALSE(Gate(5, 5).used);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      const int tile = Lower(column, row).tile;
      EXPECT_TRUE(tile == 7 || tile == 27) << tile;
    }
  }
}

}  // namespace
