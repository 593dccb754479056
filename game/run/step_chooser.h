#pragma once

#include <array>
#include <optional>

#include "game/run/nav_grid.h"
#include "platform/random.h"

// A set of walking directions.
class DirectionSet {
 public:
  DirectionSet() = default;
  DirectionSet(std::initializer_list<StepDirection> directions);

  bool Has(StepDirection direction) const;
  void Add(StepDirection direction);
  void Remove(StepDirection direction);
  int Count() const;
  bool Empty() const { return Count() == 0; }
  // The member at `place` in walking order.
  StepDirection Nth(int place) const;

  bool operator==(const DirectionSet&) const = default;

 private:
  std::array<bool, kWalkingOrder.size()> members_{};
};

// What the creature smells from a cell: the direction toward the nearer of food and filth, and which of
// the two it is. A filth direction is the way away from the filth.
struct Scent {
  StepDirection direction = StepDirection::kNone;
  bool food = false;
};

// The creature's choice of its next cell. It prefers the neighbours it has visited least; where that does
// not decide, it turns toward food and away from filth that lie within a few cells; and it tends to keep
// its direction.
class StepChooser {
 public:
  static constexpr int kSearchDepth = 5;

  StepChooser(const NavGrid& grid, plat::Random& random) : grid_(grid), random_(random) {}

  // The direction of the next step from `cell` after walking in `last`. A dead end turns back; with no way
  // at all the result is kStuck, and the next choice excludes nothing.
  StepDirection Choose(IntPoint cell, StepDirection last);

  // One of the given directions: the last one is kept three times in four when it is among them, else one
  // of them is drawn. `given` is not empty.
  StepDirection Pick(const DirectionSet& given, StepDirection last);

  // Food and filth within reach of the given directions. The directions that lead to filth are taken out
  // of `directions` when the creature has room behind it to flee.
  std::optional<Scent> SenseFoodAndFilth(IntPoint cell, DirectionSet& directions) const;

  // The number of cells between a neighbour reached by `came_by` and the nearest cell of the kind along
  // passable cells, never turning straight back; -1 when there is none within kSearchDepth.
  int SearchKind(CellKind kind, StepDirection came_by, int depth, IntPoint cell) const;

 private:
  // The open neighbours: passable, and not the way back unless nothing else is open.
  DirectionSet OpenDirections(IntPoint cell, StepDirection last) const;
  // The open directions whose neighbours were visited least.
  DirectionSet LeastVisited(IntPoint cell, const DirectionSet& open) const;
  // Whether the visits leave the choice to food and filth.
  bool VisitsUndecided(IntPoint cell, const DirectionSet& open) const;

  const NavGrid& grid_;
  plat::Random& random_;
};
