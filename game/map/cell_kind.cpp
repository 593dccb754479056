/*
 * Translates between the map atlas's tile numbers and cell kinds, and finds a kind's slot among
 * the edit tools. Several tiles read as one kind and any unlisted tile reads as kNone, so the trip
 * back is not exact: tile 27 reads as kStone, which KindToTile turns into 7.
 */
#include "game/map/cell_kind.h"

#include <algorithm>

CellKind TileToKind(int tile) {
  switch (tile) {
    case 2:
      return CellKind::kEmpty;
    // The five tiles 20 to 24 are all variants of the one paper kind.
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
  switch (kind) {
    case CellKind::kEmpty:
      return kEmptyTile;
    case CellKind::kPaper:
      // Paper gets one of kTileVariants tiles counted from kPaperFirstTile at random, so two calls
      // for paper may give different tiles.
      return kPaperFirstTile + random.Next() % kTileVariants;
    case CellKind::kStone:
      return 7;
    case CellKind::kMud:
      return 8;
    case CellKind::kWormHole:
      return 9;
    case CellKind::kFood:
      return 10;
    case CellKind::kFilth:
      return 11;
    case CellKind::kGate:
      return kGateTile;
    case CellKind::kOneWay:
      return 13;
    case CellKind::kMine:
      return 14;
    case CellKind::kTrap:
      return 15;
    default:
      return 0;
  }
}

// The kind's position in kToolKinds, or nothing for a kind not in that list.
std::optional<size_t> ToolIndex(CellKind kind) {
  const auto found = std::find(kToolKinds.begin(), kToolKinds.end(), kind);
  if (found == kToolKinds.end()) return std::nullopt;
  return static_cast<size_t>(found - kToolKinds.begin());
}
