#include "game/characters/limb_swing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SwingCase {
  const char* name;
  std::vector<float> steps;
  std::vector<float> angles;  // after each step
  std::vector<int> directions;
};

// The swing turns back only once it has gone beyond 10 degrees either way: landing on 10 or -10 exactly it
// keeps its direction, and the next step is held at the edge.
TEST(LimbSwing, TurnsBackOnlyBeyondTenDegrees) {
  const std::vector<SwingCase> cases = {
      {"steps of 5 land on the edges",
       {5, 5, 5, 5, 5, 5, 5, 5, 5},
       {5, 10, 10, 5, 0, -5, -10, -10, -5},
       {1, 1, -1, -1, -1, -1, -1, 1, 1}},
      {"10.5 is held at 10", {4, 4, 2.5f, 3}, {4, 8, 10, 7}, {1, 1, -1, -1}},
      {"-10.5 is held at -10", {10, 1, 8, 12.5f, 3}, {10, 10, 2, -10, -7}, {1, -1, -1, 1, 1}},
  };
  for (const SwingCase& c : cases) {
    SCOPED_TRACE(c.name);
    LimbSwing swing;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      swing.Advance(c.steps[i]);
      EXPECT_FLOAT_EQ(swing.GetAngle(), c.angles[i]) << "step " << i;
      EXPECT_EQ(swing.GetDirection(), c.directions[i]) << "step " << i;
    }
  }
}

}  // namespace
