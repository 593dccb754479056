#include "game/run/step_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/run_fixture.h"

namespace {

using run_test::RunTest;
using Dir = StepDirection;

class StepChooserTest : public RunTest {
 protected:
  // Builds the grid of a level drawn as `ground`.
  void Ground(std::vector<std::string> ground) {
    MapTextBuilder map;
    map.ground = std::move(ground);
    Load(map);
    grid.Clear();
    grid.Build(world);
  }

  NavGrid grid;
  StepChooser chooser{grid, random};
};

struct Choice {
  const char* name;
  std::vector<std::string> ground;
  IntPoint cell;
  Dir last;
  std::vector<std::pair<IntPoint, int>> visits;
  std::vector<int> draws;
  Dir expected;
};

// A crossing cell's neighbourhood and the creature's history decide where it goes; the draws are the
// random numbers the choice takes.
TEST_F(StepChooserTest, ChoosesByVisitsScentAndDirection) {
  const std::vector<Choice> table = {
      {"the less visited neighbour", {"..."}, {1, 0}, Dir::kNone, {{{0, 0}, 1}}, {0}, Dir::kRight},
      {"a draw among equals, first", {"..."}, {1, 0}, Dir::kNone, {}, {0}, Dir::kLeft},
      {"a draw among equals, second", {"..."}, {1, 0}, Dir::kNone, {}, {1}, Dir::kRight},
      {"keeps its way three in four", {"...", "...", "..."}, {1, 1}, Dir::kDown, {}, {3}, Dir::kDown},
      {"else draws among the open ones", {"...", "...", "..."}, {1, 1}, Dir::kDown, {}, {4, 1}, Dir::kLeft},
      {"never straight back", {"...", "...", "..."}, {1, 1}, Dir::kLeft, {}, {0, 0}, Dir::kUp},
      {"food three cells away", {"F......"}, {4, 0}, Dir::kNone, {}, {1}, Dir::kLeft},
      {"flees the nearer filth", {".", "F", ".", ".", "X", "."}, {0, 3}, Dir::kNone, {}, {1}, Dir::kUp},
      {"food wins a tie with filth", {"SSFSS", "SX..S", "SSSSS"}, {2, 1}, Dir::kNone, {}, {1}, Dir::kUp},
      {"filth with no room behind", {".X"}, {0, 0}, Dir::kNone, {}, {0}, Dir::kRight},
      {"filth on every way", {"X.X"}, {1, 0}, Dir::kNone, {}, {1}, Dir::kRight},
      {"a dead end turns back", {"...S"}, {2, 0}, Dir::kRight, {}, {0}, Dir::kLeft},
      {"back from the right edge", {"..."}, {2, 0}, Dir::kRight, {}, {0}, Dir::kLeft},
      {"back from the left edge", {"..."}, {0, 0}, Dir::kLeft, {}, {0}, Dir::kRight},
      {"walled in", {"SSS", "S.S", "SSS"}, {1, 1}, Dir::kNone, {}, {}, Dir::kStuck},
      {"a dead end with the way back shut", {"S.S"}, {1, 0}, Dir::kRight, {}, {}, Dir::kStuck},
      {"stuck excludes nothing", {"..."}, {1, 0}, Dir::kStuck, {}, {0}, Dir::kLeft},
      {"counts far above 100", {"..."}, {1, 0}, Dir::kNone, {{{0, 0}, 150}, {{2, 0}, 120}}, {0}, Dir::kRight},
      {"up alone at 100", {".", ".", "."}, {0, 1}, Dir::kNone, {{{0, 0}, 100}, {{0, 2}, 101}}, {0}, Dir::kUp},
      // Up 2, down 0, left 1, right closed: the closed way counts as left, the last open one, and the four
      // average 1, so the food to the left decides over the unvisited way down.
      {"balanced by the last open way",
       {"SS.S", "F..S", "SS.S"},
       {2, 1},
       Dir::kNone,
       {{{2, 0}, 2}, {{1, 1}, 1}},
       {0},
       Dir::kLeft},
  };
  for (const Choice& row : table) {
    SCOPED_TRACE(row.name);
    Ground(row.ground);
    for (const auto& [cell, count] : row.visits) {
      for (int visit = 0; visit < count; ++visit) grid.CountVisit(cell);
    }
    const int before = random.Draws();
    for (int draw : row.draws) random.Queue({draw});
    EXPECT_EQ(chooser.Choose(row.cell, row.last), row.expected);
    EXPECT_EQ(random.Draws() - before, static_cast<int>(row.draws.size()));
  }
}

// The food-and-filth rule only decides when the visits leave the choice open: the sum of the four counts,
// a closed direction counting as the last open one, is four times that last count.
TEST_F(StepChooserTest, VisitsOutweighScentUnlessTheyBalance) {
  Ground({"F.X.."});
  grid.CountVisit({0, 0});
  random.Queue({0});
  EXPECT_EQ(chooser.Choose({1, 0}, Dir::kNone), Dir::kRight);  // right unvisited: visits decide

  Ground({"..F", "...", "..."});
  // Up 1, left 1, right 1 and down closed: balanced, so the food up-right decides (two ways to it).
  grid.CountVisit({1, 0});
  grid.CountVisit({0, 1});
  grid.CountVisit({2, 1});
  random.Queue({1});
  EXPECT_EQ(chooser.Choose({1, 1}, Dir::kUp), Dir::kUp);
}

// The scent reaches the nearest cell of a kind along passable cells, up to five cells between.
TEST_F(StepChooserTest, SearchKindMeasuresTheCellsBetween) {
  const std::vector<std::pair<std::string, int>> table = {
      {".F......", 0}, {"..F.....", 1}, {"......F.", 5}, {".......F", -1}, {"..S.F...", -1}, {"........", -1},
  };
  for (const auto& [row, distance] : table) {
    SCOPED_TRACE(row);
    Ground({row});
    EXPECT_EQ(chooser.SearchKind(CellKind::kFood, Dir::kRight, 0, {1, 0}), distance);
  }
  // Around a corner, and never straight back.
  Ground({"...", "S.S", "F.."});
  EXPECT_EQ(chooser.SearchKind(CellKind::kFood, Dir::kDown, 0, {1, 1}), 2);
  EXPECT_EQ(chooser.SearchKind(CellKind::kFood, Dir::kUp, 0, {1, 0}), -1);
}

// Every way that leads to filth is taken out; the last one found names the way to flee.
TEST_F(StepChooserTest, SensingTakesOutTheWaysToFilth) {
  Ground({"X.X.."});
  DirectionSet directions{Dir::kLeft, Dir::kRight};
  const std::optional<Scent> scent = chooser.SenseFoodAndFilth({1, 0}, directions);
  ASSERT_TRUE(scent);
  EXPECT_FALSE(scent->food);
  EXPECT_EQ(scent->direction, Dir::kLeft);
  EXPECT_TRUE(directions.Empty());

  Ground({"....."});
  directions = {Dir::kLeft, Dir::kRight};
  EXPECT_FALSE(chooser.SenseFoodAndFilth({2, 0}, directions));
  EXPECT_EQ(directions, (DirectionSet{Dir::kLeft, Dir::kRight}));
}

}  // namespace
