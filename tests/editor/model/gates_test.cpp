#include <gtest/gtest.h>

#include "editor/model/document_fixture.h"

namespace {

class Gates : public DocumentFixture {
 protected:
  void SetUp() override { document.NewMap(10, 10); }
};

TEST_F(Gates, TwoClicksMakeAPairOfOneColour) {
  random.Queue({1, 2, 15});
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 2);
  ASSERT_TRUE(document.GetPendingGate().has_value());
  EXPECT_EQ(Lower(1, 2).kind, CellKind::kEmpty) << "the map changes with the second end";
  EXPECT_EQ(document.GetPendingGate()->colour, 0xFF1020F0u);

  ClickAt(6, 7);
  EXPECT_FALSE(document.GetPendingGate().has_value());
  EXPECT_EQ(Gate(1, 2), (GateCell{true, 1, 2, 6, 7, 12, 0xFF1020F0u}));
  EXPECT_EQ(Gate(6, 7), (GateCell{true, 6, 7, 1, 2, 12, 0xFF1020F0u}));
  EXPECT_EQ(Lower(1, 2).kind, CellKind::kGate);
  EXPECT_EQ(Lower(6, 7).tile, 12);
  EXPECT_EQ(document.GetUndoCount(), 3) << "each end is a recorded change";
}

TEST_F(Gates, AClickOnTheEndJustMadeWaitsForAnotherCell) {
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 1);
  ClickAt(2, 2);
  ClickAt(2, 2);
  EXPECT_FALSE(document.GetPendingGate().has_value());
  ClickAt(3, 3);
  EXPECT_TRUE(document.GetPendingGate().has_value());
}

TEST_F(Gates, AClickInAnotherModeDropsTheWaitingEnd) {
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 1);
  Click(CellKind::kGate, ToolMode::kFill, 5, 5);
  EXPECT_FALSE(document.GetPendingGate().has_value());
  Click(CellKind::kGate, ToolMode::kOneCell, 4, 4);
  EXPECT_TRUE(document.GetPendingGate().has_value()) << "a new first end";
  EXPECT_EQ(Lower(1, 1).kind, CellKind::kEmpty);
}

TEST_F(Gates, PaintingOverAnEndRemovesThePair) {
  Click(CellKind::kGate, ToolMode::kOneCell, 1, 1);
  ClickAt(4, 4);
  Click(CellKind::kStone, ToolMode::kOneCell, 4, 4);
  EXPECT_EQ(Lower(4, 4).kind, CellKind::kStone);
  EXPECT_EQ(Lower(1, 1).kind, CellKind::kEmpty) << "the partner becomes ground";
  EXPECT_FALSE(Gate(1, 1).used);
  EXPECT_FALSE(Gate(4, 4).used);
  EXPECT_EQ(document.GetKind(), CellKind::kStone) << "the chosen kind comes back";
}

TEST_F(Gates, AnEndBroughtBackByUndoStillFindsItsPartner) {
  Click(CellKind::kGate, ToolMode::kOneCell, 0, 0);
  ClickAt(9, 9);
  Click(CellKind::kStone, ToolMode::kOneCell, 9, 9);
  PressUndo();
  PressUndo();
  PressUndo();
  ASSERT_EQ(Lower(9, 9).kind, CellKind::kGate);
  ASSERT_EQ(Lower(0, 0).kind, CellKind::kGate);

  Click(CellKind::kMud, ToolMode::kOneCell, 9, 9);
  EXPECT_EQ(Lower(9, 9).kind, CellKind::kMud);
  EXPECT_EQ(Lower(0, 0).kind, CellKind::kEmpty) << "the partner named by the unused record";
}

}  // namespace
