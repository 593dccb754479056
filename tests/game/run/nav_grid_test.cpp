/*
 * Each test loads a text map through the run fixture, builds a NavGrid from the resulting world
 * and reads cells back by point. The grid reports, for every cell, whether it is passable, its
 * kind, a gate partner and a one-way direction, and it keeps a list of worm holes and per-cell
 * visit counts. Cells under a map object, and points outside the map, read as impassable with kind
 * kNone. Writes and visits outside the map are dropped.
 */
#include "game/run/nav_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stagemap/cell_kind.h"
#include "support/run_fixture.h"

namespace {

using run_test::RunTest;

// One row of expectations: the cell asked for and what the grid should report there.
struct ExpectedCell {
  IntPoint cell;
  bool passable;
  CellKind kind;
  IntPoint partner;
  StepDirection one_way;
};

// Adds nothing to RunTest; world, Load and MapTextBuilder come from the fixture.
class NavGridTest : public RunTest {};

TEST_F(NavGridTest, BuildsEveryKindOfGroundObjectAndGate) {
  MapTextBuilder map;
  map.ground = {".PSMW.WG", "FXGONG.G", "T<v>GW.."};
  // Under the object: a worm hole at (6, 0) and the gate at (7, 0) that (7, 1) is paired with.
  map.object_cells = {{5, 0}, {6, 0}, {7, 0}};
  // (5, 1) is a gate cell without a pair.
  map.gate_pairs = {{IntPoint{2, 1}, IntPoint{4, 2}}, {IntPoint{7, 1}, IntPoint{7, 0}}};
  // Load fills the fixture's world; the grid reads only that world, so it must be built after
  // Load.
  Load(map);
  NavGrid grid;
  grid.Clear();
  grid.Build(world);

  // The partner value that means no pair, as At reports it.
  constexpr IntPoint kNone{-1, -1};
  const std::vector<ExpectedCell> expected = {
      {{0, 0}, true, CellKind::kEmpty, kNone, StepDirection::kNone},
      {{1, 0}, false, CellKind::kPaper, kNone, StepDirection::kNone},
      {{2, 0}, false, CellKind::kStone, kNone, StepDirection::kNone},
      {{3, 0}, true, CellKind::kMud, kNone, StepDirection::kNone},
      {{4, 0}, true, CellKind::kWormHole, kNone, StepDirection::kNone},
      {{5, 0}, false, CellKind::kNone, kNone, StepDirection::kNone},  // under the object
      {{0, 1}, true, CellKind::kFood, kNone, StepDirection::kNone},
      {{1, 1}, true, CellKind::kFilth, kNone, StepDirection::kNone},
      {{2, 1}, true, CellKind::kGate, {4, 2}, StepDirection::kNone},
      {{3, 1}, true, CellKind::kOneWay, kNone, StepDirection::kUp},
      {{4, 1}, true, CellKind::kMine, kNone, StepDirection::kNone},
      {{5, 1}, true, CellKind::kGate, kNone, StepDirection::kNone},  // plain ground: no pair
      {{0, 2}, true, CellKind::kTrap, kNone, StepDirection::kNone},
      {{1, 2}, true, CellKind::kOneWay, kNone, StepDirection::kLeft},
      {{2, 2}, true, CellKind::kOneWay, kNone, StepDirection::kDown},
      {{3, 2}, true, CellKind::kOneWay, kNone, StepDirection::kRight},
      {{4, 2}, true, CellKind::kGate, {2, 1}, StepDirection::kNone},
      {{5, 2}, true, CellKind::kWormHole, kNone, StepDirection::kNone},
      {{6, 0}, false, CellKind::kNone, kNone, StepDirection::kNone},  // a worm hole under the object
      {{7, 0}, false, CellKind::kNone, kNone, StepDirection::kNone},  // a gate under the object
      {{7, 1}, true, CellKind::kGate, kNone, StepDirection::kNone},   // its partner is covered
      {{8, 0}, false, CellKind::kNone, kNone, StepDirection::kNone},  // beyond the map
      {{0, -1}, false, CellKind::kNone, kNone, StepDirection::kNone},
      {{0, 3}, false, CellKind::kNone, kNone, StepDirection::kNone},
  };
  // At's passable field and IsPassable are checked together, so the two must always agree,
  // including for points beyond the map or at negative coordinates.
  for (const ExpectedCell& row : expected) {
    SCOPED_TRACE(testing::Message() << "cell " << row.cell.x << ", " << row.cell.y);
    const NavCell& cell = grid.At(row.cell);
    EXPECT_EQ(cell.passable, row.passable);
    EXPECT_EQ(grid.IsPassable(row.cell), row.passable);
    EXPECT_EQ(cell.kind, row.kind);
    EXPECT_EQ(cell.partner, row.partner);
    EXPECT_EQ(cell.one_way, row.one_way);
  }
  // Only uncovered worm holes are listed, in reading order; the one under the object at (6, 0) is
  // left out.
  EXPECT_EQ(grid.GetWormHoles(), (std::vector<IntPoint>{{4, 0}, {5, 2}}));
}

// A rebuild on a smaller level leaves nothing of the larger one; visits outside the map are not kept.
TEST_F(NavGridTest, ARebuildForgetsTheLastLevel) {
  MapTextBuilder big;
  big.ground = {"W.W", "...", "..."};
  Load(big);
  NavGrid grid;
  grid.Clear();
  grid.Build(world);
  // (7, 7) lies outside the 3 by 3 map, so this visit is not kept and Visits reads 0.
  grid.CountVisit({2, 2});
  grid.CountVisit({7, 7});
  EXPECT_EQ(grid.Visits({2, 2}), 1);
  EXPECT_EQ(grid.Visits({7, 7}), 0);

  MapTextBuilder small;
  small.ground = {".."};
  Load(small);
  // Build runs again with no Clear in between, yet nothing of the 3 by 3 level survives: not its
  // cells, its worm holes or its visits.
  grid.Build(world);
  EXPECT_FALSE(grid.IsPassable({2, 0}));
  EXPECT_FALSE(grid.IsPassable({0, 1}));
  EXPECT_TRUE(grid.GetWormHoles().empty());
  // SetKind outside the map is ignored, so KindAt still reads kNone.
  grid.SetKind({5, 5}, CellKind::kFood);
  EXPECT_EQ(grid.KindAt({5, 5}), CellKind::kNone);
}

// An object of a damaged map that names no image it may draw still stands on its cells: the edit phase keeps
// the tools off them and the run closes them.
TEST_F(NavGridTest, AnObjectWithoutAnImageIsClosedInBothPhases) {
  struct Damage {
    const char* name;
    std::string find;
    std::string replacement;
  };
  // Each damage edits the built map text at the first place its find string occurs; the ASSERT
  // below stops the case if that string is absent.
  const std::vector<Damage> damages = {
      {"index beyond the images", "*REF 0", "*REF 1"},
      {"negative index", "*REF 0", "*REF -1"},
      {"name leaving its folder", "rock.dds", "../rock.dds"},
      {"absolute name", "rock.dds", "/tmp/rock.dds"},
  };
  MapTextBuilder map;
  map.ground = {"....."};
  map.end = {4, 0};
  map.maximums[ToolIndex(CellKind::kStone).value()] = 5;
  map.object_cells = {{2, 0}};
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    std::string text = map.Build();
    const size_t at = text.find(damage.find);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, damage.find.size(), damage.replacement);
    // The edited text is loaded as file bytes, so every damage goes through the same loader as a
    // real file.
    Load("mapdata\\damaged.vmz", std::vector<uint8_t>(text.begin(), text.end()));

    world.SetSelectedKind(CellKind::kStone);
    // Screen point at the middle of a column's cell in row 0, shifted by the world's margins.
    const auto centre = [this](int column) {
      return IntPoint{(world.GetMarginX() + column) * StageWorld::kCellSize + StageWorld::kCellSize / 2,
                      world.GetMarginY() * StageWorld::kCellSize + StageWorld::kCellSize / 2};
    };
    // With stone selected and five allowed, placement fails only because of the object on the
    // cell.
    EXPECT_FALSE(world.PlaceTool(centre(2).x, centre(2).y, CellKind::kEmpty)) << "under the object";
    EXPECT_TRUE(world.PlaceTool(centre(3).x, centre(3).y, CellKind::kEmpty)) << "beside it";

    NavGrid grid;
    grid.Clear();
    grid.Build(world);
    // The run's grid closes the same cell that the edit phase refused, and leaves its neighbour
    // open.
    EXPECT_FALSE(grid.IsPassable({2, 0}));
    EXPECT_TRUE(grid.IsPassable({1, 0}));
  }
}

}  // namespace
