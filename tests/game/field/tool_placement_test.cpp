/*
 * These tests check tool placement on a fixed 10 by 10 level. A table of step sequences checks
 * which placements are accepted. A refused step must change no layer, no use count and no cursor
 * event, and an accepted one must spend one use and set the cell's kind and tile. Further tests
 * cover how digging reshapes neighbouring edges, undo restoring earlier states, undo pacing, Start
 * refilling the uses, and the limit of fifty undo steps. SetUp reloads the level before each test,
 * so steps within a table case share state but cases do not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/field/world_fixture.h"
#include "stagemap/cell_kind.h"
#include "support/map_text_builder.h"

namespace {

// Digging is placing the empty kind.
constexpr CellKind kDig = CellKind::kEmpty;
constexpr CellKind kStone = CellKind::kStone;
// (20 - 10) / 2 = 5 cells on each side.
constexpr int kMargin = 5;  // a 10 by 10 map is centred on the 20-cell field

// The centre pixel of a cell on the play field.
IntPoint Centre(int column, int row) { return {(kMargin + column) * 24 + 12, (kMargin + row) * 24 + 12}; }

MapTextBuilder TestLevel() {
  MapTextBuilder level;
  // Columns 0 to 4 of rows 0 to 3 hold the paper used by the dig tests. StoneNeedsEmpty refuses
  // the three other lettered cells at (7, 1), (7, 2) and (5, 3).
  level.ground = {"PPPPP.....", "PPPPP..S..", "PPPPP..F..", "PPPPPW....", "..........",
                  "..........", "..........", "..........", "..........", ".........."};
  level.start = {0, 9};
  level.end = {9, 9};
  // The tests bear out dig 3, stone 2 and mud 1, through UsesRunOut and Remaining(kStone).
  level.maximums = {3, 2, 1, 1, 1, 1, 1};
  // The object cell (8, 5) is among the refused cells in StartEndAndObjectCellsRefused.
  level.object_cells = {{8, 5}};
  return level;
}

class ToolPlacement : public WorldFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadText(TestLevel().Build()));
    // 53 is the tile the table expects for one-way placements.
    world.SetOneWayCode(53);
  }

  bool Place(CellKind tool, IntPoint pixel) {
    world.SetSelectedKind(tool);
    // The cell's current kind is passed as the third argument, as the game's own input would pass
    // it.
    return world.PlaceTool(pixel.x, pixel.y, world.KindAt(pixel.x, pixel.y));
  }

  // Dereferences ToolIndex without a check, so call it only for kinds that have a tool slot.
  int Remaining(CellKind tool) const { return world.GetToolUses()[*ToolIndex(tool)].remaining; }
};

struct Step {
  CellKind tool;
  IntPoint pixel;
  bool accepted;
  // By default the pointer sits at (240, 240). PointerMustBeOnTheField shows that 0 and 480 are
  // accepted while -1 and 481 are refused.
  IntPoint pointer{240, 240};
};

struct RuleCase {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const RuleCase& rule, std::ostream* out) { *out << rule.name; }

// In NoToolChangesNothing, kNone is accepted on an empty cell but refused on paper at (1, 1).
const RuleCase kRules[] = {
    {"DigNeedsPaper", {{kDig, Centre(2, 1), true}, {kDig, Centre(6, 6), false}, {kDig, Centre(7, 1), false}}},
    {"StoneNeedsEmpty",
     {{kStone, Centre(3, 1), false},
      {kStone, Centre(7, 1), false},
      {kStone, Centre(7, 2), false},
      {kStone, Centre(5, 3), false},
      {kStone, Centre(6, 6), true}}},
    {"EveryOtherToolOnEmpty",
     {{CellKind::kMud, Centre(5, 5), true},
      {CellKind::kFood, Centre(6, 5), true},
      {CellKind::kFilth, Centre(7, 5), true},
      {CellKind::kOneWay, Centre(5, 6), true},
      {CellKind::kMine, Centre(6, 6), true}}},
    {"UsesRunOut",
     {{kDig, Centre(0, 0), true},
      {kDig, Centre(1, 0), true},
      {kDig, Centre(2, 0), true},
      {kDig, Centre(3, 0), false},
      {CellKind::kMud, Centre(5, 5), true},
      {CellKind::kMud, Centre(6, 5), false}}},
    {"StartEndAndObjectCellsRefused",
     {{kStone, Centre(0, 9), false}, {kStone, Centre(9, 9), false}, {kStone, Centre(8, 5), false}}},
    {"LastPlacedCellRefused",
     {{kDig, Centre(2, 1), true}, {kStone, Centre(2, 1), false}, {kStone, Centre(6, 6), true}}},
    {"PointerMustBeOnTheField",
     {{kStone, Centre(6, 6), false, {481, 240}},
      {kStone, Centre(6, 6), false, {240, -1}},
      {kStone, Centre(6, 6), true, {480, 480}},
      {kStone, Centre(6, 7), true, {0, 0}}}},
    {"PointsBesideTheMapRefused",
     {{kStone, {kMargin * 24 - 10, Centre(0, 5).y}, false},
      {kStone, {Centre(0, 5).x, (kMargin + 10) * 24 + 1}, false},
      {kStone, {(kMargin + 10) * 24, Centre(0, 5).y}, false}}},
    {"NoToolChangesNothing", {{CellKind::kNone, Centre(6, 6), true}, {CellKind::kNone, Centre(1, 1), false}}},
};

class ToolRules : public ToolPlacement, public testing::WithParamInterface<RuleCase> {};

TEST_P(ToolRules, PlaceOrRefuse) {
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Step& step = GetParam().steps[i];
    SCOPED_TRACE(testing::Message() << "step " << i);
    const LowerLayer lower_before = world.GetLowerLayer();
    const EdgeLayer edges_before = world.GetEdgeLayer();
    const MaxUseTable uses_before = world.GetToolUses();
    const size_t events_before = cursor.events.size();
    cursor.point = step.pointer;

    ASSERT_EQ(Place(step.tool, step.pixel), step.accepted);

    const std::optional<size_t> tool = ToolIndex(step.tool);
    // kNone has no tool slot, so even when accepted it must leave the layers and uses untouched.
    if (!step.accepted || !tool) {
      EXPECT_EQ(world.GetLowerLayer(), lower_before);
      EXPECT_EQ(world.GetEdgeLayer(), edges_before);
      EXPECT_EQ(world.GetToolUses(), uses_before);
    }
    if (!step.accepted) {
      EXPECT_EQ(cursor.events.size(), events_before);
      continue;
    }
    ASSERT_EQ(cursor.events.size(), events_before + 1);
    // Each accepted step, kNone included, adds exactly one cursor event carrying the tool's kind
    // value.
    EXPECT_EQ(cursor.events.back(), static_cast<int>(step.tool));
    if (!tool) continue;
    EXPECT_EQ(world.GetToolUses()[*tool].remaining, uses_before[*tool].remaining - 1);
    const CellKind placed = world.KindAt(step.pixel.x, step.pixel.y);
    EXPECT_EQ(placed, step.tool);
    const int tile = step.tool == CellKind::kOneWay ? 53 : KindToTile(step.tool, random);
    // The pixel maps back to its cell. Centre(6, 6).x is 276, and 276 / 24 - 5 gives 6.
    EXPECT_EQ(Lower((step.pixel.x / 24) - kMargin, (step.pixel.y / 24) - kMargin).tile, tile);
  }
}

// Each case is named after its own name field.
INSTANTIATE_TEST_SUITE_P(Table, ToolRules, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<RuleCase>& param_info) { return param_info.param.name; });

TEST_F(ToolPlacement, DiggingAnInnerPaperCellOpensItsNeighbours) {
  ASSERT_TRUE(Place(kDig, Centre(2, 1)));

  // The dug cell itself stops being an edge cell.
  EXPECT_FALSE(Edge(2, 1).used);
  const auto base_in = [&](int column, int row, int first) {
    EXPECT_GE(Edge(column, row).base, first) << column << "," << row;
    EXPECT_LT(Edge(column, row).base, first + 5) << column << "," << row;
  };
  base_in(1, 1, 100);  // its east side is open now
  base_in(3, 1, 80);   // west open
  base_in(2, 0, 60);   // south open
  base_in(2, 2, 40);   // north open
  // The diagonal neighbours keep no base piece and get an inner corner toward the dug cell.
  EXPECT_EQ(Edge(1, 0).base, 0);
  EXPECT_GE(Edge(1, 0).south_east, 105);
  EXPECT_GE(Edge(3, 2).north_west, 140);
  EXPECT_GE(Edge(1, 2).north_east, 120);
  EXPECT_GE(Edge(3, 0).south_west, 160);
}

TEST_F(ToolPlacement, UndoRestoresTheLevelAsItWasBeforeEachPlacement) {
  const LowerLayer lower_before = world.GetLowerLayer();
  const EdgeLayer edges_before = world.GetEdgeLayer();
  const MaxUseTable uses_before = world.GetToolUses();
  ASSERT_TRUE(Place(kDig, Centre(2, 1)));
  ASSERT_TRUE(Place(kStone, Centre(5, 1)));
  ASSERT_TRUE(Place(kDig, Centre(2, 2)));

  for (int undo = 0; undo < 3; ++undo) {
    // 0.2 s passes before each undo, which is more than the pacing gap.
    world.FrameMove(0.2f);
    world.Undo();
  }
  EXPECT_EQ(world.GetLowerLayer(), lower_before);
  EXPECT_EQ(world.GetEdgeLayer(), edges_before);
  EXPECT_EQ(world.GetToolUses(), uses_before);
  // Undo forgets the last placed cell, so the same cell takes a tool again.
  EXPECT_TRUE(Place(kDig, Centre(2, 2)));
}

TEST_F(ToolPlacement, UndoIsPacedAtMoreThanFifteenHundredthsOfASecond) {
  ASSERT_TRUE(Place(kStone, Centre(6, 6)));
  world.Undo();  // no time has passed since the level started
  EXPECT_EQ(world.KindAt(Centre(6, 6).x, Centre(6, 6).y), kStone);

  // Three steps of 0.05 s add up to exactly 0.15 s, and undo needs strictly more.
  for (int frame = 0; frame < 3; ++frame) world.FrameMove(0.05f);
  world.Undo();  // exactly 0.15 s is not enough
  EXPECT_EQ(world.KindAt(Centre(6, 6).x, Centre(6, 6).y), kStone);

  world.FrameMove(0.001f);
  world.Undo();
  EXPECT_EQ(world.KindAt(Centre(6, 6).x, Centre(6, 6).y), CellKind::kEmpty);
  // The undone stone returns its use, putting stone back at its maximum of 2.
  EXPECT_EQ(Remaining(kStone), 2);
}

TEST_F(ToolPlacement, UndoWithNothingToUndoStillRestartsThePacing) {
  world.FrameMove(0.2f);
  // Even with no history, an undo here restarts the pacing, so the next 0.1 s alone is too short.
  world.Undo();  // accepted with an empty history
  ASSERT_TRUE(Place(kStone, Centre(6, 6)));
  world.FrameMove(0.1f);
  world.Undo();
  EXPECT_EQ(world.KindAt(Centre(6, 6).x, Centre(6, 6).y), kStone);
  world.FrameMove(0.1f);
  world.Undo();
  EXPECT_EQ(world.KindAt(Centre(6, 6).x, Centre(6, 6).y), CellKind::kEmpty);
}

TEST_F(ToolPlacement, StartRefillsTheUsesAndForgetsTheHistory) {
  ASSERT_TRUE(Place(kStone, Centre(6, 6)));
  world.Start();
  world.ResetLayers();
  EXPECT_EQ(Remaining(kStone), 2);
  EXPECT_EQ(world.KindAt(Centre(6, 6).x, Centre(6, 6).y), CellKind::kEmpty);
  world.FrameMove(0.2f);
  world.Undo();
  EXPECT_EQ(Remaining(kStone), 2);
}

TEST_F(WorldFixture, TheFiftyFirstPlacementDropsTheOldestUndoStep) {
  MapTextBuilder level;
  level.ground = EmptyGround(10, 10);
  level.start = level.end = {9, 9};
  // Only stone gets uses, sixty of them, which leaves room for all fifty-one placements.
  level.maximums = {0, 60, 0, 0, 0, 0, 0};
  ASSERT_TRUE(LoadText(level.Build()));
  world.SetSelectedKind(kStone);
  // Cells 0 to 50 in row order, from (0, 0) to (0, 5).
  for (int cell = 0; cell < 51; ++cell) {
    const IntPoint pixel = Centre(cell % 10, cell / 10);
    ASSERT_TRUE(world.PlaceTool(pixel.x, pixel.y, CellKind::kEmpty)) << cell;
  }
  for (int undo = 0; undo < 51; ++undo) {
    world.FrameMove(0.2f);
    world.Undo();
  }
  EXPECT_EQ(Lower(0, 0).kind, kStone);  // its step was dropped
  for (int cell = 1; cell < 51; ++cell) EXPECT_EQ(Lower(cell % 10, cell / 10).kind, CellKind::kEmpty) << cell;
  // Maximum 60 and remaining 59, because the dropped first step never gives its use back.
  EXPECT_EQ(world.GetToolUses()[1], (ToolUse{60, 59}));
}

}  // namespace
