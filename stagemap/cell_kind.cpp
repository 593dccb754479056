#include "stagemap/cell_kind.h"

#include <algorithm>

CellKind TileToKind(int tile) {
  switch (tile) {
    case 2:
      return CellKind::kEmpty;
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
      return CellKind::kPaper;
    case 7:
    case 27:
      return CellKind::kStone;
    case 8:
      return CellKind::kMud;
    case 9:
      return CellKind::kWormHole;
    case 10:
      return CellKind::kFood;
    case 11:
      return CellKind::kFilth;
    case 12:
      return CellKind::kGate;
    case 13:
    case 33:
    case 53:
    case 73:
      return CellKind::kOneWay;
    case 14:
      return CellKind::kMine;
    case 15:
      return CellKind::kTrap;
    default:
      return CellKind::kNone;
  }
}

int KindToTile(CellKind kind, plat::Random& random) {
  // The tile written for each kind, by kind number; kinds beyond the table have none.
  static constexpr std::array<int, 12> kWrittenTile = {0,  kEmptyTile, kPaperFirstTile, 7,  8,  9,
                                                       10, 11,         kGateTile,       13, 14, 15};
  const auto index = static_cast<size_t>(kind);
  if (index >= kWrittenTile.size()) return 0;
  if (kind == CellKind::kPaper) return kPaperFirstTile + random.Next() % kTileVariants;
  return kWrittenTile[index];
}

std::optional<size_t> ToolIndex(CellKind kind) {
  const auto found = std::find(kToolKinds.begin(), kToolKinds.end(), kind);
  if (found == kToolKinds.end()) return std::nullopt;
  return static_cast<size_t>(found - kToolKinds.begin());
}
