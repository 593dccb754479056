/*
 * Builds the run's navigation grid from the stage world in three passes. First each lower-layer
 * cell is classed as open or closed, then cells under used objects are reset to closed, and last
 * the worm holes are listed and the gates paired. Build must close the objects before the last
 * pass, because that pass reads kinds the object pass may have cleared. Reverse and Neighbour turn
 * a StepDirection into its opposite or into the adjacent cell, with y growing downward.
 */
#include "game/run/nav_grid.h"

#include <algorithm>
#include <array>

#include "game/field/stage_world.h"
#include "stagemap/cell_kind.h"

namespace {

// A one-way passage keeps its direction in its tile.
StepDirection OneWayOfTile(int tile) {
  // Parallel to kOneWayTiles: the tile at place i of that list pushes the way at place i here, so
  // both must keep the same order.
  constexpr std::array<StepDirection, kOneWayTiles.size()> kDirections = {StepDirection::kUp, StepDirection::kLeft,
                                                                          StepDirection::kDown, StepDirection::kRight};
  const auto found = std::find(kOneWayTiles.begin(), kOneWayTiles.end(), tile);
  // A one-way cell whose tile is not listed gets kNone, which FollowOneWay treats as no push.
  if (found == kOneWayTiles.end()) return StepDirection::kNone;
  return kDirections[static_cast<size_t>(found - kOneWayTiles.begin())];
}

// Mines and traps count as walkable because entering them is what fails a run in TouchCell.
bool IsWalkable(CellKind kind) {
  switch (kind) {
    case CellKind::kEmpty:
    case CellKind::kMud:
    case CellKind::kWormHole:
    case CellKind::kFood:
    case CellKind::kFilth:
    case CellKind::kGate:
    case CellKind::kOneWay:
    case CellKind::kMine:
    case CellKind::kTrap:
      return true;
    default:
      return false;
  }
}

}  // namespace

StepDirection Reverse(StepDirection direction) {
  switch (direction) {
    case StepDirection::kUp:
      return StepDirection::kDown;
    case StepDirection::kDown:
      return StepDirection::kUp;
    case StepDirection::kLeft:
      return StepDirection::kRight;
    case StepDirection::kRight:
      return StepDirection::kLeft;
    default:
      return StepDirection::kNone;
  }
}

IntPoint Neighbour(IntPoint cell, StepDirection direction) {
  switch (direction) {
    case StepDirection::kUp:
      return {cell.x, cell.y - 1};
    case StepDirection::kDown:
      return {cell.x, cell.y + 1};
    case StepDirection::kLeft:
      return {cell.x - 1, cell.y};
    case StepDirection::kRight:
      return {cell.x + 1, cell.y};
    default:
      // kNone and kStuck give the cell itself, so CanStep with them tests the cell the creature
      // stands in.
      return cell;
  }
}

// Unlike Build this also zeroes the visits; Start calls Init and so this before Build, so each run
// counts visits from zero.
void NavGrid::Clear() {
  width_ = 0;
  height_ = 0;
  cells_.Fill(NavCell{});
  visits_.Fill(0);
  worm_holes_.clear();
}

void NavGrid::Build(const StageWorld& world) {
  width_ = world.GetWidth();
  height_ = world.GetHeight();
  // Every cell is reset first, so no kind, partner or push from an earlier level survives.
  cells_.Fill(NavCell{});
  worm_holes_.clear();
  for (int row = 0; row < height_; ++row) {
    for (int column = 0; column < width_; ++column) {
      const LowerShellCell& ground = world.GetLowerLayer().At(column, row);
      if (!IsWalkable(ground.kind)) {
        // Paper and stone keep their kind; anything else is no ground at all.
        const bool solid = ground.kind == CellKind::kPaper || ground.kind == CellKind::kStone;
        // Only the kind is set here; passable stays false from the reset.
        cells_.At(column, row).kind = solid ? ground.kind : CellKind::kNone;
        continue;
      }
      NavCell& cell = cells_.At(column, row);
      cell.passable = true;
      cell.kind = ground.kind;
      if (ground.kind == CellKind::kOneWay) cell.one_way = OneWayOfTile(ground.tile);
    }
  }
  // Must come before the pass below: an object over a worm hole or gate turns it into kNone, so it
  // is neither listed as a destination nor paired.
  CloseObjects(world);
  // Teleports lead only to cells that no object has closed.
  for (int row = 0; row < height_; ++row) {
    for (int column = 0; column < width_; ++column) {
      NavCell& cell = cells_.At(column, row);
      if (cell.kind == CellKind::kWormHole) worm_holes_.push_back({column, row});
      if (cell.kind == CellKind::kGate) cell.partner = GatePartner(world, {column, row});
    }
  }
}

IntPoint NavGrid::GatePartner(const StageWorld& world, IntPoint cell) const {
  const GateCell& gate = world.GetGates().At(cell.x, cell.y);
  const IntPoint partner{gate.partner_x, gate.partner_y};
  // A partner outside the map or under an object reads kind kNone, so the gate gets (-1, -1) and
  // TakeGate treats it as plain ground.
  if (!gate.used || KindAt(partner) != CellKind::kGate) return {-1, -1};
  return partner;
}

void NavGrid::CloseObjects(const StageWorld& world) {
  for (const MatterRecord& matter : world.GetMatters()) {
    if (!matter.used) continue;
    for (const MatterPoint& point : matter.points) {
      // The cast truncates, so a point at x 2.9 closes column 2.
      const IntPoint cell{static_cast<int>(point.x), static_cast<int>(point.y)};
      // The whole cell is reset, not just passable, so its kind becomes kNone as well.
      if (Contains(cell)) cells_.At(cell.x, cell.y) = NavCell{};
    }
  }
}

const NavCell& NavGrid::At(IntPoint cell) const {
  // One shared closed cell of kind kNone lets callers read any point without a bounds check.
  static const NavCell kOutside;
  return Contains(cell) ? cells_.At(cell.x, cell.y) : kOutside;
}

void NavGrid::SetKind(IntPoint cell, CellKind kind) {
  // Passability is kept, so food eaten back to kEmpty stays walkable.
  if (Contains(cell)) cells_.At(cell.x, cell.y).kind = kind;
}

void NavGrid::CountVisit(IntPoint cell) {
  // Visits outside the map are dropped; Visits reads 0 there.
  if (Contains(cell)) ++visits_.At(cell.x, cell.y);
}
