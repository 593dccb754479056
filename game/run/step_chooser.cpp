/*
 * Chooses each step of the creature. Choose narrows the neighbours to the open ones and lets visit
 * counts decide through LeastVisited. When VisitsUndecided finds that they do not,
 * SenseFoodAndFilth steers the choice, using the recursive SearchKind to look up to kSearchDepth
 * cells ahead. Every final choice passes through Pick, which tends to keep the last direction.
 * DirectionSet keeps one flag per place in kWalkingOrder, so Nth and every loop here see
 * directions in walking order.
 */
#include "game/run/step_chooser.h"

#include <algorithm>
#include <cassert>
#include <climits>

namespace {

// The place of a walking direction in walking order; -1 for kNone and kStuck.
int PlaceOf(StepDirection direction) {
  const auto found = std::find(kWalkingOrder.begin(), kWalkingOrder.end(), direction);
  return found == kWalkingOrder.end() ? -1 : static_cast<int>(found - kWalkingOrder.begin());
}

}  // namespace

DirectionSet::DirectionSet(std::initializer_list<StepDirection> directions) {
  for (StepDirection direction : directions) Add(direction);
}

bool DirectionSet::Has(StepDirection direction) const {
  const int place = PlaceOf(direction);
  return place >= 0 && members_[static_cast<size_t>(place)];
}

void DirectionSet::Add(StepDirection direction) {
  // kNone and kStuck have no place and are ignored, leaving the set unchanged.
  if (const int place = PlaceOf(direction); place >= 0) members_[static_cast<size_t>(place)] = true;
}

void DirectionSet::Remove(StepDirection direction) {
  if (const int place = PlaceOf(direction); place >= 0) members_[static_cast<size_t>(place)] = false;
}

int DirectionSet::Count() const { return static_cast<int>(std::count(members_.begin(), members_.end(), true)); }

// Counts `place` down over the members: for {Down, Right}, Nth(1) passes Down and returns Right; a
// place past the last member gives kNone.
StepDirection DirectionSet::Nth(int place) const {
  for (StepDirection direction : kWalkingOrder) {
    if (Has(direction) && place-- == 0) return direction;
  }
  return StepDirection::kNone;
}

StepDirection StepChooser::Choose(IntPoint cell, StepDirection last) {
  const DirectionSet open = OpenDirections(cell, last);
  // ChooseStep then leaves the creature in place; kStuck has no reverse, so the next
  // OpenDirections excludes nothing.
  if (open.Empty()) return StepDirection::kStuck;
  if (!VisitsUndecided(cell, open)) return Pick(LeastVisited(cell, open), last);

  DirectionSet unspoilt = open;
  const std::optional<Scent> scent = SenseFoodAndFilth(cell, unspoilt);
  // Nearer food overrides the visits and the habit of keeping direction; only its direction is
  // given to Pick.
  if (scent && scent->food) return Pick({scent->direction}, last);
  if (scent && !unspoilt.Empty()) return Pick(unspoilt, last);
  // Reached when nothing was smelled or every open way leads to filth.
  return Pick(open, last);
}

DirectionSet StepChooser::OpenDirections(IntPoint cell, StepDirection last) const {
  DirectionSet open;
  for (StepDirection direction : kWalkingOrder) {
    if (grid_.CanStep(cell, direction) && last != Reverse(direction)) open.Add(direction);
  }
  const StepDirection back = Reverse(last);
  // A dead end: facing Right with only Left passable, the first loop finds nothing and open
  // becomes {Left}.
  if (open.Empty() && back != StepDirection::kNone && grid_.CanStep(cell, back)) open.Add(back);
  return open;
}

bool StepChooser::VisitsUndecided(IntPoint cell, const DirectionSet& open) const {
  // A closed direction counts as the last open one: the choice is left to food and filth when the
  // average of the four equals it.
  int back = 0;
  for (StepDirection direction : kWalkingOrder) {
    if (open.Has(direction)) back = grid_.Visits(Neighbour(cell, direction));
  }
  int sum = 0;
  for (StepDirection direction : kWalkingOrder) {
    sum += open.Has(direction) ? grid_.Visits(Neighbour(cell, direction)) : back;
  }
  // True whenever the open neighbours' average equals the last open one, not only on a full tie:
  // open Up 1, Down 3, Left 2 gives back 2 and sum 1+3+2+2 = 8, whose average is 2.
  return static_cast<double>(sum) / kWalkingOrder.size() == static_cast<double>(back);
}

DirectionSet StepChooser::LeastVisited(IntPoint cell, const DirectionSet& open) const {
  int least = INT_MAX;
  for (StepDirection direction : kWalkingOrder) {
    if (open.Has(direction)) least = std::min(least, grid_.Visits(Neighbour(cell, direction)));
  }
  DirectionSet selected;
  for (StepDirection direction : kWalkingOrder) {
    // Every tied direction is kept, so Pick draws among them.
    if (open.Has(direction) && grid_.Visits(Neighbour(cell, direction)) == least) selected.Add(direction);
  }
  return selected;
}

StepDirection StepChooser::Pick(const DirectionSet& given, StepDirection last) {
  assert(!given.Empty());
  // Three residues of four keep the last direction; otherwise a second draw picks among all given
  // ones, so for {Up, Left} after Up, Up can still come out.
  if (given.Has(last) && random_.Next() % 4 != 0) return last;
  return given.Nth(random_.Next() % given.Count());
}

std::optional<Scent> StepChooser::SenseFoodAndFilth(IntPoint cell, DirectionSet& directions) const {
  std::optional<Scent> food;
  int food_distance = -1;
  for (StepDirection direction : kWalkingOrder) {
    if (!directions.Has(direction)) continue;
    const int distance = SearchKind(CellKind::kFood, direction, 0, Neighbour(cell, direction));
    // The strict comparison keeps the earlier direction in walking order when two foods lie
    // equally far.
    if (distance != -1 && (food_distance == -1 || distance < food_distance)) {
      food_distance = distance;
      food = Scent{direction, true};
    }
  }

  // The last filth direction found decides the way to flee and the distance that counts.
  std::optional<Scent> flee;
  int filth_distance = -1;
  for (StepDirection direction : kWalkingOrder) {
    if (!directions.Has(direction)) continue;
    const int distance = SearchKind(CellKind::kFilth, direction, 0, Neighbour(cell, direction));
    // Only needs the cell behind to be inside the map, not passable; the filth way is removed even
    // when that cell is closed.
    if (distance != -1 && grid_.Contains(Neighbour(cell, Reverse(direction)))) {
      directions.Remove(direction);
      // Each later hit overwrites, so the last filth direction in walking order sets the distance,
      // not the nearest one.
      filth_distance = distance;
      flee = Scent{Reverse(direction), false};
    }
  }

  // Food wins a tie: food and filth both at distance 2 give the food.
  if (food && flee) return food_distance <= filth_distance ? food : flee;
  return food ? food : flee;
}

int StepChooser::SearchKind(CellKind kind, StepDirection came_by, int depth, IntPoint cell) const {
  // Depth counts from the neighbour: food on the neighbour itself gives 0.
  if (grid_.KindAt(cell) == kind) return depth;
  // A cell at depth kSearchDepth is still matched but not expanded, so the largest distance found
  // is 5.
  if (!grid_.IsPassable(cell) || depth >= kSearchDepth) return -1;
  int best = -1;
  for (StepDirection direction : kWalkingOrder) {
    const IntPoint next = Neighbour(cell, direction);
    // Only the straight way back is excluded, so a branch may loop back over cells; the result is
    // the smallest depth over all branches.
    if (direction == Reverse(came_by) || !grid_.Contains(next)) continue;
    const int found = SearchKind(kind, direction, depth + 1, next);
    if (found != -1 && (best == -1 || found < best)) best = found;
  }
  return best;
}
