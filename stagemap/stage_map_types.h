#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stagemap/layer.h"

inline constexpr int kMaxMapSide = 100;
inline constexpr int kMatterSlots = 50;
inline constexpr int kMaxMatterPoints = 100;
inline constexpr int kMaxUpperImages = 50;
inline constexpr int kToolCount = 7;

// What a lower-layer cell is. kNone marks a cell outside the map.
enum class CellKind : int32_t {
  kNone = 0,
  kEmpty = 1,
  kPaper = 2,
  kStone = 3,
  kMud = 4,
  kWormHole = 5,
  kFood = 6,
  kFilth = 7,
  kGate = 8,
  kOneWay = 9,
  kMine = 10,
  kTrap = 11,
};

// A cell or pixel position, x to the right and y downward.
struct IntPoint {
  int x = 0;
  int y = 0;
  bool operator==(const IntPoint&) const = default;
};

// The ground of one cell: its kind and the tile of the lower atlas that shows it. Eight bytes: undo levels
// hold many copies of the layer.
struct LowerShellCell {
  CellKind kind = CellKind::kNone;
  int32_t tile = 0;
  bool operator==(const LowerShellCell&) const = default;
};
static_assert(sizeof(LowerShellCell) == 8);

// Whether an object's point lies on a cell; the game's tools leave such a cell alone.
struct CoverCell {
  bool covered = false;
  bool operator==(const CoverCell&) const = default;
};

// The edge pieces laid over one paper cell: a base piece for its open sides (0 for none) and an inner
// corner piece for each corner (-1 for none).
struct SizzleCell {
  bool used = false;
  int32_t base = 0;
  int32_t north_east = -1;
  int32_t south_east = -1;
  int32_t north_west = -1;
  int32_t south_west = -1;
  bool operator==(const SizzleCell&) const = default;
};

// One covered cell of an object and the piece of the object's image drawn there.
struct MatterPoint {
  float x = 0;
  float y = 0;
  int32_t piece = 0;
  bool operator==(const MatterPoint&) const = default;
};

// One object slot: a picture of several cells. Its slot number is its identity in the map file.
struct MatterRecord {
  std::vector<MatterPoint> points;  // at most kMaxMatterPoints
  int32_t ref = -1;                 // index of its image among the upper images, -1 for none
  std::string image;
  bool used = false;
};

// One end of a gate pair. It counts only where the lower cell is a gate.
struct GateCell {
  bool used = false;
  int32_t x = 0;
  int32_t y = 0;
  int32_t partner_x = 0;
  int32_t partner_y = 0;
  int32_t tile = 0;
  uint32_t colour = 0;  // ARGB, alpha in the top byte
  bool operator==(const GateCell&) const = default;
};

// The uses allowed for one tool and, in the game, those left in the edit phase.
struct ToolUse {
  int32_t maximum = 0;
  int32_t remaining = 0;
  bool operator==(const ToolUse&) const = default;
};

// One entry per tool, in the order dig, stone, mud, food, filth, one-way, mine.
using MaxUseTable = std::array<ToolUse, kToolCount>;

using LowerLayer = Layer<LowerShellCell>;
using EdgeLayer = Layer<SizzleCell>;
using GateLayer = Layer<GateCell>;
using CoverLayer = Layer<CoverCell>;
