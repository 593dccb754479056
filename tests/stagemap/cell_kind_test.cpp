#include "stagemap/cell_kind.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/fakes/scripted_random.h"

namespace {

// Every kind that has a tile reads back from the tile it writes; paper from each of its five pictures.
TEST(CellKind, EveryKindReadsBackFromTheTileItWrites) {
  for (int number = static_cast<int>(CellKind::kEmpty); number <= static_cast<int>(CellKind::kTrap); ++number) {
    const auto kind = static_cast<CellKind>(number);
    plat::ScriptedRandom random{0, 1, 2, 3, 4};
    const int pictures = kind == CellKind::kPaper ? kTileVariants : 1;
    for (int picture = 0; picture < pictures; ++picture) {
      const int tile = KindToTile(kind, random);
      EXPECT_EQ(TileToKind(tile), kind) << "kind " << number << ", tile " << tile;
    }
  }
}

// A map may also hold a stone's second picture and the one-way passage's other directions; the markers, the
// unused places of the atlas and codes outside it name no kind.
TEST(CellKind, OtherTilesOfAKindAndTilesOfNone) {
  const struct {
    int tile;
    CellKind kind;
  } cases[] = {
      {27, CellKind::kStone}, {33, CellKind::kOneWay}, {53, CellKind::kOneWay}, {73, CellKind::kOneWay},
      {0, CellKind::kNone},   {3, CellKind::kNone},    {4, CellKind::kNone},    {25, CellKind::kNone},
      {29, CellKind::kNone},  {34, CellKind::kNone},   {40, CellKind::kNone},   {179, CellKind::kNone},
      {-1, CellKind::kNone},
  };
  for (const auto& entry : cases) EXPECT_EQ(TileToKind(entry.tile), entry.kind) << entry.tile;
}

// The codes a map file holds for each kind.
TEST(CellKind, KindsWriteTheirTilesAndPaperDrawsAPicture) {
  const struct {
    CellKind kind;
    int tile;
  } written[] = {
      {CellKind::kEmpty, 2}, {CellKind::kStone, 7},  {CellKind::kMud, 8},   {CellKind::kWormHole, 9},
      {CellKind::kFood, 10}, {CellKind::kFilth, 11}, {CellKind::kGate, 12}, {CellKind::kOneWay, 13},
      {CellKind::kMine, 14}, {CellKind::kTrap, 15},  {CellKind::kNone, 0},  {static_cast<CellKind>(12), 0},
  };
  plat::ScriptedRandom random{4, 7};
  for (const auto& entry : written) {
    EXPECT_EQ(KindToTile(entry.kind, random), entry.tile) << static_cast<int>(entry.kind);
  }
  EXPECT_EQ(random.Draws(), 0) << "only paper draws";
  EXPECT_EQ(KindToTile(CellKind::kPaper, random), 24);
  EXPECT_EQ(KindToTile(CellKind::kPaper, random), 22);
  EXPECT_EQ(random.Draws(), 2);
}

// A turn of the one-way tool goes up, left, down, right and round again; any other code starts at up.
TEST(CellKind, OneWayTurnsGoRoundTheFourDirections) {
  const std::pair<int, int> turns[] = {{13, 33}, {33, 53}, {53, 73}, {73, 13}, {2, 13}, {23, 13}, {0, 13}};
  for (const auto& [tile, next] : turns) EXPECT_EQ(NextOneWayTile(tile), next) << tile;
}

TEST(CellKind, ToolsFollowTheUseTableOrder) {
  EXPECT_EQ(ToolIndex(CellKind::kEmpty), 0u);
  EXPECT_EQ(ToolIndex(CellKind::kFilth), 4u);
  EXPECT_EQ(ToolIndex(CellKind::kMine), 6u);
  EXPECT_EQ(ToolIndex(CellKind::kPaper), std::nullopt);
  EXPECT_EQ(ToolIndex(CellKind::kNone), std::nullopt);
}

}  // namespace
