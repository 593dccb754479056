/*
 * Fills a map's lower and edge layers from the number stream, row by row, and stops at the first
 * word that is not a number.
 */
#include "stagemap/map_grids.h"

#include <array>

#include "stagemap/cell_kind.h"

void ReadLowerGrid(MapTextScanner& stream, StageMap& map) {
  for (int row = 0; row < map.height; ++row) {
    for (int column = 0; column < map.width; ++column) {
      const std::optional<int32_t> tile = stream.NextNumber();
      if (!tile) return;
      LowerShellCell& cell = map.lower.At(column, row);
      cell.tile = *tile;
      cell.kind = TileToKind(*tile);
    }
  }
}

void ReadEdgeGrid(MapTextScanner& stream, StageMap& map) {
  static constexpr std::array<int32_t, 5> kUnusedGroup = {0, -1, -1, -1, -1};
  for (int row = 0; row < map.height; ++row) {
    for (int column = 0; column < map.width; ++column) {
      std::array<int32_t, 5> group{};
      for (int32_t& value : group) {
        const std::optional<int32_t> number = stream.NextNumber();
        // A group that is cut short writes nothing to its cell.
        if (!number) return;
        value = *number;
      }
      // The group 0 -1 -1 -1 -1 means no pieces: on a stone cell it leaves the cell unused, while
      // on a paper cell the cell is still used.
      const bool used = group != kUnusedGroup || map.lower.At(column, row).kind == CellKind::kPaper;
      const auto [base, north_east, south_east, north_west, south_west] = group;
      map.edges.At(column, row) = {used, base, north_east, south_east, north_west, south_west};
    }
  }
}
