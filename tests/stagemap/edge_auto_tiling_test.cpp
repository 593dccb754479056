/*
 * Tests EdgeAutoTiling, which chooses edge pieces in an EdgeLayer from the paper in a LowerLayer.
 * A ScriptedRandom supplies its variant draws, so every chosen code is fixed. The Tiling helper
 * builds both layers from text pictures. It then runs TileEdgeCell on one cell, or UpdateEdges
 * after changing one cell's kind. Cases cover the base piece per mask of open sides, which
 * neighbours an update re-tiles and in what order, and each cell's corner pieces.
 */
#include "stagemap/edge_auto_tiling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fakes/scripted_random.h"

namespace {

// A small map drawn as text: 'P' paper, 'S' stone, '.' empty; and which edge cells are in use ('u').
struct Neighbourhood {
  std::vector<std::string> ground;
  std::vector<std::string> used;
};

class Tiling {
 public:
  explicit Tiling(const Neighbourhood& picture)
      : width_(static_cast<int>(picture.ground[0].size())), height_(static_cast<int>(picture.ground.size())) {
    for (int row = 0; row < height_; ++row) {
      for (int column = 0; column < width_; ++column) {
        const char ground = picture.ground[row][column];
        lower_.At(column, row).kind = ground == 'P'   ? CellKind::kPaper
                                      : ground == 'S' ? CellKind::kStone
                                                      : CellKind::kEmpty;
        // An empty used picture leaves every edge cell unused.
        edges_.At(column, row).used = !picture.used.empty() && picture.used[row][column] == 'u';
      }
    }
  }

  SizzleCell TileCell(IntPoint cell, plat::Random& random) {
    // A new tiling object per call over the same layers, so each call sees them as they are now.
    EdgeAutoTiling(lower_, edges_, width_, height_, random).TileEdgeCell(cell.x, cell.y);
    return edges_.At(cell.x, cell.y);
  }

  // Marks every base with a code no tiling writes, to see which cells an update re-tiles.
  void MarkBases(int marker) {
    for (int row = 0; row < height_; ++row) {
      for (int column = 0; column < width_; ++column) edges_.At(column, row).base = marker;
    }
  }

  void Update(IntPoint cell, CellKind placed, plat::Random& random) {
    // The kind changes before the tiling runs, so UpdateEdges reads the new ground at the cell.
    lower_.At(cell.x, cell.y).kind = placed;
    EdgeAutoTiling(lower_, edges_, width_, height_, random).UpdateEdges(cell.x, cell.y, placed);
  }

  const SizzleCell& Edge(int column, int row) const { return edges_.At(column, row); }

 private:
  int width_;
  int height_;
  LowerLayer lower_;
  EdgeLayer edges_;
};

TEST(EdgeAutoTiling, EachMaskOfOpenSidesGetsItsBasePiece) {
  const int first_codes[16] = {0, 40, 60, 165, 80, 170, 150, 135, 100, 110, 130, 155, 145, 175, 115, 125};
  for (int mask = 0; mask < 16; ++mask) {
    // Open sides border stone; closed ones paper. Every neighbour's edge is in use, so no corner shows.
    const char north = mask & 1 ? 'S' : 'P', south = mask & 2 ? 'S' : 'P';
    const char west = mask & 4 ? 'S' : 'P', east = mask & 8 ? 'S' : 'P';
    Tiling tiling({{{'P', north, 'P'}, {west, 'P', east}, {'P', south, 'P'}}, {"uuu", "uuu", "uuu"}});
    plat::ScriptedRandom random{3};
    const SizzleCell cell = tiling.TileCell({1, 1}, random);
    // The base is first_codes[mask] plus the drawn 3, so mask 5 gives 170 + 3 = 173; mask 0 gives
    // base 0 and draws nothing.
    EXPECT_EQ(cell.base, mask == 0 ? 0 : first_codes[mask] + 3) << mask;
    EXPECT_TRUE(cell.used) << mask;
    EXPECT_EQ(random.Draws(), mask == 0 ? 0 : 1) << mask;
  }
}

constexpr int kUntouched = 999;

TEST(EdgeAutoTiling, PaperPlacedRetilesOnlyTheUsedPaperAroundIt) {
  // The middle cell turns to paper; of its paper neighbours only the used one on the left is re-tiled.
  Tiling tiling({{"...", "P.P", "..."}, {"...", "u..", "..."}});
  tiling.MarkBases(kUntouched);
  plat::ScriptedRandom random{0};
  tiling.Update({1, 1}, CellKind::kPaper, random);
  EXPECT_TRUE(tiling.Edge(1, 1).used);
  // Open north and south is mask 3, so 165 plus the drawn 0.
  EXPECT_EQ(tiling.Edge(1, 1).base, 165);  // open to the north and south
  EXPECT_NE(tiling.Edge(0, 1).base, kUntouched);
  EXPECT_EQ(tiling.Edge(2, 1).base, kUntouched);
  EXPECT_EQ(tiling.Edge(1, 0).base, kUntouched);
}

TEST(EdgeAutoTiling, OtherGroundPlacedTakesTheCellOutAndRetilesEveryPaperNeighbour) {
  Tiling tiling({{"P.P", "PPP", "..."}, {"u..", "uuu", "..."}});
  tiling.MarkBases(kUntouched);
  // Nothing is queued; only which cells change is checked.
  plat::ScriptedRandom random;
  tiling.Update({1, 1}, CellKind::kStone, random);
  EXPECT_FALSE(tiling.Edge(1, 1).used);
  EXPECT_EQ(tiling.Edge(1, 1).base, kUntouched);
  for (const IntPoint paper : {IntPoint{0, 0}, IntPoint{2, 0}, IntPoint{0, 1}, IntPoint{2, 1}}) {
    EXPECT_NE(tiling.Edge(paper.x, paper.y).base, kUntouched) << paper.x << "," << paper.y;
  }
  EXPECT_EQ(tiling.Edge(1, 0).base, kUntouched);
  EXPECT_EQ(tiling.Edge(1, 2).base, kUntouched);
}

TEST(EdgeAutoTiling, DiggingTheMiddleOfAPaperAreaRetilesTheNeighboursInTheirOrder) {
  Tiling tiling({{"PPP", "PPP", "PPP"}, {"uuu", "uuu", "uuu"}});
  // Sixteen values, all of which the update must use; they cycle 0 to 4, so each piece's code
  // shows which draw it took.
  plat::ScriptedRandom random{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0};
  tiling.Update({1, 1}, CellKind::kEmpty, random);
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_FALSE(tiling.Edge(1, 1).used);
  // East, west, south, north, then the diagonals south-east, north-west, north-east, south-west.
  EXPECT_EQ(tiling.Edge(2, 1), (SizzleCell{true, 80, -1, -1, 141, 162}));
  EXPECT_EQ(tiling.Edge(0, 1), (SizzleCell{true, 103, 124, 105, -1, -1}));
  EXPECT_EQ(tiling.Edge(1, 2), (SizzleCell{true, 41, 122, -1, 143, -1}));
  EXPECT_EQ(tiling.Edge(1, 0), (SizzleCell{true, 64, -1, 106, -1, 160}));
  EXPECT_EQ(tiling.Edge(2, 2), (SizzleCell{true, 0, -1, -1, 142, -1}));
  EXPECT_EQ(tiling.Edge(0, 0), (SizzleCell{true, 0, -1, 108, -1, -1}));
  EXPECT_EQ(tiling.Edge(2, 0), (SizzleCell{true, 0, -1, -1, -1, 164}));
  EXPECT_EQ(tiling.Edge(0, 2), (SizzleCell{true, 0, 120, -1, -1, -1}));
}

struct CornerCase {
  const char* name;
  Neighbourhood picture;
  IntPoint cell;
  std::vector<int> random_values;
  SizzleCell expected;
};

// With every side open the lone cell's base is 125 + 0, and the map corner, open only east, gets
// 100 + 2 = 102. Cells beyond the border count as closed, so the only cell of a map gets base 0
// with no draws.
const CornerCase kCornerCases[] = {
    // Base, then the corners north-east, north-west, south-west, south-east, each taking the next draw.
    {"LonePaperCellDrawsInOrder",
     {{"...", ".P.", "..."}, {}},
     {1, 1},
     {0, 1, 2, 3, 4},
     {true, 125, 121, 109, 142, 163}},
    {"InnerCellOfAPaperArea", {{"PPP", "PPP", "PPP"}, {"uuu", "uuu", "uuu"}}, {1, 1}, {}, {true, 0, -1, -1, -1, -1}},
    {"DiagonalOutsideThePaperArea",
     {{"PPP", "PPP", "PPP"}, {"uu.", "uuu", "uuu"}},
     {1, 1},
     {4},
     {true, 0, 124, -1, -1, -1}},
    {"SideCellNotInUse", {{"PPP", "PPP", "PPP"}, {"uuu", "uu.", "uuu"}}, {1, 1}, {1, 2}, {true, 0, 121, 107, -1, -1}},
    {"CornerOfTheMap", {{"P.P", "PPP", "PPP"}, {"u.u", "uuu", "uuu"}}, {0, 0}, {2, 0}, {true, 102, -1, 105, -1, -1}},
    {"OnlyCellOfTheMap", {{"P"}, {}}, {0, 0}, {}, {true, 0, -1, -1, -1, -1}},
};

class EdgeCorners : public testing::TestWithParam<CornerCase> {};

TEST_P(EdgeCorners, Follow) {
  const CornerCase& corner = GetParam();
  Tiling tiling(corner.picture);
  plat::ScriptedRandom random;
  // Values are queued one at a time, in the order the case lists them.
  for (int value : corner.random_values) random.Queue({value});
  EXPECT_EQ(tiling.TileCell(corner.cell, random), corner.expected);
  // Every queued value must be drawn, so a case lists exactly the draws its cell makes.
  EXPECT_EQ(random.Remaining(), 0u);
}

// Each case's name field becomes its test's name.
INSTANTIATE_TEST_SUITE_P(Neighbourhoods, EdgeCorners, testing::ValuesIn(kCornerCases),
                         [](const testing::TestParamInfo<CornerCase>& param_info) { return param_info.param.name; });

}  // namespace
