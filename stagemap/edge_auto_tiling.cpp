#include "stagemap/edge_auto_tiling.h"

#include <array>

#include "stagemap/cell_kind.h"

namespace {

// Open sides of a paper cell: a side is open when the neighbour there is inside the map and not paper.
constexpr int kOpenNorth = 1;
constexpr int kOpenSouth = 2;
constexpr int kOpenWest = 4;
constexpr int kOpenEast = 8;

// First tile code of the base piece for each mask of open sides; mask 0 has none.
constexpr std::array<int, 16> kBaseFirstCode = {0,   40,  60,  165, 80,  170, 150, 135,
                                                100, 110, 130, 155, 145, 175, 115, 125};

constexpr int kNorthEastFirstCode = 120;
constexpr int kNorthWestFirstCode = 140;
constexpr int kSouthWestFirstCode = 160;
constexpr int kSouthEastFirstCode = 105;

// The eight neighbours as (column step, row step), in the order they are re-tiled.
constexpr std::array<IntPoint, 8> kNeighbours = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

}  // namespace

EdgeAutoTiling::EdgeAutoTiling(const LowerLayer& lower, EdgeLayer& edges, int width, int height, plat::Random& random)
    : lower_(lower), edges_(edges), width_(width), height_(height), random_(random) {}

void EdgeAutoTiling::UpdateEdges(int column, int row, CellKind placed_kind) {
  if (placed_kind == CellKind::kPaper) {
    TileEdgesAround(column, row);
  } else {
    ClearEdgesAround(column, row);
  }
}

void EdgeAutoTiling::TileEdgesAround(int column, int row) {
  if (!Inside(column, row)) return;
  TileEdgeCell(column, row);
  for (const IntPoint step : kNeighbours) {
    const int c = column + step.x;
    const int r = row + step.y;
    if (Inside(c, r) && IsUsed(c, r) && IsPaper(c, r)) TileEdgeCell(c, r);
  }
}

void EdgeAutoTiling::ClearEdgesAround(int column, int row) {
  if (!Inside(column, row)) return;
  edges_.At(column, row).used = false;
  for (const IntPoint step : kNeighbours) {
    const int c = column + step.x;
    const int r = row + step.y;
    if (Inside(c, r) && IsPaper(c, r)) TileEdgeCell(c, r);
  }
}

void EdgeAutoTiling::TileEdgeCell(int column, int row) {
  if (!Inside(column, row)) return;
  const bool north_out = row - 1 < 0;
  const bool south_out = row + 1 >= height_;
  const bool west_out = column - 1 < 0;
  const bool east_out = column + 1 >= width_;

  int mask = kOpenNorth | kOpenSouth | kOpenWest | kOpenEast;
  if (north_out || IsPaper(column, row - 1)) mask -= kOpenNorth;
  if (south_out || IsPaper(column, row + 1)) mask -= kOpenSouth;
  if (west_out || IsPaper(column - 1, row)) mask -= kOpenWest;
  if (east_out || IsPaper(column + 1, row)) mask -= kOpenEast;

  SetEdgeBase(column, row, mask);
  SetEdgeCorners(column, row,
                 {.north_east = north_out || east_out,
                  .south_east = south_out || east_out,
                  .north_west = north_out || west_out,
                  .south_west = south_out || west_out});
}

void EdgeAutoTiling::SetEdgeBase(int column, int row, int mask) {
  SizzleCell& cell = edges_.At(column, row);
  cell.base = 0;
  if (mask == 0) {
    cell.used = false;
    return;
  }
  cell.base = kBaseFirstCode[mask] + random_.Next() % kTileVariants;
  cell.used = true;
}

void EdgeAutoTiling::SetEdgeCorners(int column, int row, OutsideCorners outside) {
  // A corner gets a piece unless it lies outside the map or the paper area goes on around it. Each
  // corner's neighbours are read only when the corner is inside the map, so they all exist.
  const auto piece = [&](bool corner_outside, int dc, int dr, int first_code) {
    if (corner_outside || (IsUsed(column + dc, row) && IsUsed(column + dc, row + dr) && IsUsed(column, row + dr))) {
      return -1;
    }
    return first_code + random_.Next() % kTileVariants;
  };
  SizzleCell& cell = edges_.At(column, row);
  cell.north_east = piece(outside.north_east, 1, -1, kNorthEastFirstCode);
  cell.north_west = piece(outside.north_west, -1, -1, kNorthWestFirstCode);
  cell.south_west = piece(outside.south_west, -1, 1, kSouthWestFirstCode);
  cell.south_east = piece(outside.south_east, 1, 1, kSouthEastFirstCode);
  cell.used = true;
}

bool EdgeAutoTiling::Inside(int column, int row) const {
  return column >= 0 && column < width_ && row >= 0 && row < height_;
}

bool EdgeAutoTiling::IsPaper(int column, int row) const { return lower_.At(column, row).kind == CellKind::kPaper; }

bool EdgeAutoTiling::IsUsed(int column, int row) const { return edges_.At(column, row).used; }
