#pragma once

#include <array>
#include <vector>

#include "stagemap/layer.h"
#include "stagemap/stage_map_types.h"

class StageWorld;

// A step from one cell to a neighbour; the numbers are the ones the run keeps. kNone is the direction at
// the start and after a teleport, kStuck that of a creature that found no way at all.
enum class StepDirection : int { kNone = 0, kStuck = 2, kUp = 3, kDown = 4, kRight = 5, kLeft = 6 };

// The four walking directions in the order every rule of the walk looks at them. Up is toward row 0, left
// toward column 0.
inline constexpr std::array<StepDirection, 4> kWalkingOrder = {StepDirection::kUp, StepDirection::kDown,
                                                               StepDirection::kLeft, StepDirection::kRight};

// The way back; kNone and kStuck have none.
StepDirection Reverse(StepDirection direction);
// The cell one step away; the cell itself for kNone and kStuck.
IntPoint Neighbour(IntPoint cell, StepDirection direction);

// One cell of the run's navigation grid.
struct NavCell {
  bool passable = false;            // the creature and the enemies may enter it
  CellKind kind = CellKind::kNone;  // kNone under an object and outside the map
  IntPoint partner{-1, -1};         // for a gate with a valid pair, the gate it leads to; (-1, -1) otherwise
  StepDirection one_way = StepDirection::kNone;  // for a one-way passage, the way it pushes
};

// The run's own picture of the level: what each cell is for walking, how often the creature has been in
// it, and where the worm holes are. Built from the stage world when a run starts; the run changes kinds
// in it as cells are eaten or used up. Every read outside the map sees a closed cell of kind kNone.
class NavGrid {
 public:
  // Every cell closed, no visits, no worm holes.
  void Clear();
  // Reads the world's lower layer, gates and objects into the grid; visit counts are left as they are.
  void Build(const StageWorld& world);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  bool Contains(IntPoint cell) const { return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_; }
  bool IsPassable(IntPoint cell) const { return Contains(cell) && cells_.At(cell.x, cell.y).passable; }
  // Whether the neighbour in the direction lies inside the map and is passable.
  bool CanStep(IntPoint from, StepDirection direction) const { return IsPassable(Neighbour(from, direction)); }
  CellKind KindAt(IntPoint cell) const { return Contains(cell) ? cells_.At(cell.x, cell.y).kind : CellKind::kNone; }
  // The cell; a closed one of kind kNone outside the map.
  const NavCell& At(IntPoint cell) const;
  // Changes the kind of a cell inside the map; its passability stays.
  void SetKind(IntPoint cell, CellKind kind);

  int Visits(IntPoint cell) const { return Contains(cell) ? visits_.At(cell.x, cell.y) : 0; }
  void CountVisit(IntPoint cell);

  // The worm holes, row by row, each row from column 0.
  const std::vector<IntPoint>& GetWormHoles() const { return worm_holes_; }

 private:
  // The gate a cell leads to: its record's partner when that is a gate cell of the map that no object
  // covers, else (-1, -1).
  IntPoint GatePartner(const StageWorld& world, IntPoint cell) const;
  void CloseObjects(const StageWorld& world);

  int width_ = 0;
  int height_ = 0;
  Layer<NavCell> cells_;
  Layer<int> visits_;
  std::vector<IntPoint> worm_holes_;
};
