#include "stagemap/cell_kind.h"

#include <gtest/gtest.h>

#include "platform/fakes/scripted_random.h"

namespace {

TEST(CellKind, TileCodesReadAsTheirKinds) {
  const struct {
    int tile;
    CellKind kind;
  } cases[] = {
      {2, CellKind::kEmpty},   {20, CellKind::kPaper},  {24, CellKind::kPaper},   {7, CellKind::kStone},
      {27, CellKind::kStone},  {8, CellKind::kMud},     {9, CellKind::kWormHole}, {10, CellKind::kFood},
      {11, CellKind::kFilth},  {12, CellKind::kGate},   {13, CellKind::kOneWay},  {33, CellKind::kOneWay},
      {53, CellKind::kOneWay}, {73, CellKind::kOneWay}, {14, CellKind::kMine},    {15, CellKind::kTrap},
      {0, CellKind::kNone},    {3, CellKind::kNone},    {4, CellKind::kNone},     {25, CellKind::kNone},
      {29, CellKind::kNone},   {40, CellKind::kNone},   {179, CellKind::kNone},   {-1, CellKind::kNone},
  };
  for (const auto& entry : cases) EXPECT_EQ(TileToKind(entry.tile), entry.kind) << entry.tile;
}

TEST(CellKind, KindsWriteTheirTilesAndPaperDrawsAPicture) {
  plat::ScriptedRandom random{4, 7};
  EXPECT_EQ(KindToTile(CellKind::kPaper, random), 24);
  EXPECT_EQ(KindToTile(CellKind::kPaper, random), 22);
  EXPECT_EQ(KindToTile(CellKind::kStone, random), 7);
  EXPECT_EQ(KindToTile(CellKind::kOneWay, random), 13);
  EXPECT_EQ(KindToTile(CellKind::kNone, random), 0);
  EXPECT_EQ(KindToTile(static_cast<CellKind>(12), random), 0);
  EXPECT_EQ(random.Draws(), 2);
}

TEST(CellKind, ToolsFollowTheUseTableOrder) {
  EXPECT_EQ(ToolIndex(CellKind::kEmpty), 0u);
  EXPECT_EQ(ToolIndex(CellKind::kFilth), 4u);
  EXPECT_EQ(ToolIndex(CellKind::kMine), 6u);
  EXPECT_EQ(ToolIndex(CellKind::kPaper), std::nullopt);
  EXPECT_EQ(ToolIndex(CellKind::kNone), std::nullopt);
}

}  // namespace
