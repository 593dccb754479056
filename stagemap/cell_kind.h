#pragma once

#include <array>
#include <optional>

#include "platform/random.h"
#include "stagemap/stage_map_types.h"

// The lower atlas holds 20 tiles a row: tile t is at column t mod 20, row t div 20. Tiles that animate show
// their second picture one row down.
inline constexpr int kAtlasColumns = 20;

// Tile codes of the lower atlas with a fixed meaning.
inline constexpr int kEmptyTile = 2;
inline constexpr int kStartMarkerTile = 3;
inline constexpr int kEndMarkerTile = 4;
inline constexpr int kStoneTile = 7;
inline constexpr int kSecondStoneTile = kStoneTile + kAtlasColumns;  // stone's other picture
inline constexpr int kMudTile = 8;
inline constexpr int kWormHoleTile = 9;
inline constexpr int kFoodTile = 10;
inline constexpr int kFilthTile = 11;
inline constexpr int kGateTile = 12;
inline constexpr int kMineTile = 14;
inline constexpr int kMineSecondTile = kMineTile + kAtlasColumns;
inline constexpr int kTrapTile = 15;
inline constexpr int kPaperFirstTile = 20;
inline constexpr int kTileVariants = 5;  // paper and every edge piece come in five pictures
// A one-way passage's tile names its direction (up, left, down, right); the tools turn through them in this
// order.
inline constexpr std::array<int, 4> kOneWayTiles = {13, 33, 53, 73};

// The kind each tool puts into a cell, in MaxUseTable order: dig leaves an empty cell.
inline constexpr std::array<CellKind, kToolCount> kToolKinds = {
    CellKind::kEmpty, CellKind::kStone,  CellKind::kMud,  CellKind::kFood,
    CellKind::kFilth, CellKind::kOneWay, CellKind::kMine,
};

// The kind a tile code of the map file stands for; kNone for a code that names no kind.
CellKind TileToKind(int tile);

// The tile written for a kind; paper draws one of its five pictures at random.
int KindToTile(CellKind kind, plat::Random& random);

// The one-way tile a turn gives: the next direction, and the first after the last or after any other code.
int NextOneWayTile(int tile);

// The tool's place in MaxUseTable order, or nothing when no tool puts this kind.
std::optional<size_t> ToolIndex(CellKind kind);
