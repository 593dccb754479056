/*
 * Converts between lower-atlas tile codes and cell kinds with one table read both ways; kinds that
 * have several pictures are caught by a range or a list before the table is searched.
 */
#include "stagemap/cell_kind.h"

#include <algorithm>
#include <iterator>

namespace {

struct KindTile {
  CellKind kind;
  int tile;
};

// The tile written for each kind that has one. Paper's other pictures, stone's second one and the other
// one-way directions read as the same kind.
constexpr std::array<KindTile, 11> kWrittenTiles = {{
    {CellKind::kEmpty, kEmptyTile},
    {CellKind::kPaper, kPaperFirstTile},
    {CellKind::kStone, kStoneTile},
    {CellKind::kMud, kMudTile},
    {CellKind::kWormHole, kWormHoleTile},
    {CellKind::kFood, kFoodTile},
    {CellKind::kFilth, kFilthTile},
    {CellKind::kGate, kGateTile},
    {CellKind::kOneWay, kOneWayTiles.front()},
    {CellKind::kMine, kMineTile},
    {CellKind::kTrap, kTrapTile},
}};

}  // namespace

CellKind TileToKind(int tile) {
  // Codes 20 to 24 are paper's five pictures, so 22 gives kPaper.
  if (tile >= kPaperFirstTile && tile < kPaperFirstTile + kTileVariants) return CellKind::kPaper;
  if (tile == kSecondStoneTile) return CellKind::kStone;
  // Each of the four one-way codes gives kOneWay, though the table holds only 13.
  if (std::find(kOneWayTiles.begin(), kOneWayTiles.end(), tile) != kOneWayTiles.end()) return CellKind::kOneWay;
  const auto found = std::find_if(kWrittenTiles.begin(), kWrittenTiles.end(),
                                  [tile](const KindTile& entry) { return entry.tile == tile; });
  // A code that none of these checks matches, such as the start marker 3, gives kNone.
  return found == kWrittenTiles.end() ? CellKind::kNone : found->kind;
}

int KindToTile(CellKind kind, plat::Random& random) {
  // A draw of 7 gives 20 + 7 mod 5 = 22.
  if (kind == CellKind::kPaper) return kPaperFirstTile + random.Next() % kTileVariants;
  const auto found = std::find_if(kWrittenTiles.begin(), kWrittenTiles.end(),
                                  [kind](const KindTile& entry) { return entry.kind == kind; });
  // A kind with no tile, kNone among them, gives 0.
  return found == kWrittenTiles.end() ? 0 : found->tile;
}

int NextOneWayTile(int tile) {
  const auto direction = std::find(kOneWayTiles.begin(), kOneWayTiles.end(), tile);
  // After the last direction 73, or from any code that is not a one-way tile, the turn goes back
  // to 13.
  if (direction == kOneWayTiles.end() || std::next(direction) == kOneWayTiles.end()) return kOneWayTiles.front();
  return *std::next(direction);
}

std::optional<size_t> ToolIndex(CellKind kind) {
  const auto found = std::find(kToolKinds.begin(), kToolKinds.end(), kind);
  if (found == kToolKinds.end()) return std::nullopt;
  // kMud, third in kToolKinds, gives 2.
  return static_cast<size_t>(found - kToolKinds.begin());
}
