#include "editor/model/layer_copy.h"

#include <gtest/gtest.h>

#include "stagemap/stage_map_types.h"

namespace {

// A layer whose top left square of `side` cells is written, each cell with a tile of its own, from `first`.
LowerLayer Written(int side, int first) {
  LowerLayer layer;
  layer.Clear();
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) layer.At(column, row).tile = first + row * kLayerSide + column;
  }
  return layer;
}

struct Case {
  const char* what;
  int taken_side;  // written when the copy is taken
  int later_side;  // written when it is given back
};

constexpr Case kCases[] = {{"small, given back over large", 3, 100},
                           {"large, given back over small", 100, 3},
                           {"the whole room, given back over nothing", kLayerSide, 0},
                           {"nothing, given back over the whole room", 0, kLayerSide}};

// A copy keeps only the written part of a layer; the layer must still come back as it was over the whole
// room, and the copy must tell a changed layer from an unchanged one anywhere in it.
TEST(LayerCopy, GivesBackAndMatchesTheLayerAsTakenOverTheWholeRoom) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const LowerLayer taken = Written(c.taken_side, 1);
    LayerCopy<LowerShellCell> copy;
    copy.Take(taken);
    EXPECT_TRUE(copy.Matches(taken));
    LowerLayer layer = Written(c.later_side, 1000000);
    EXPECT_FALSE(copy.Matches(layer));
    copy.GiveBack(layer);
    EXPECT_EQ(layer, taken);
    EXPECT_TRUE(copy.Matches(layer));
    // What was given back is written, so emptying the layer leaves nothing behind.
    layer.Clear();
    EXPECT_EQ(layer, LowerLayer{});
  }
}

TEST(LayerCopy, ACellChangedBeyondTheCopiedPartIsAChange) {
  LowerLayer layer = Written(3, 1);
  LayerCopy<LowerShellCell> copy;
  copy.Take(layer);
  layer.At(50, 60);
  EXPECT_TRUE(copy.Matches(layer)) << "a cell handed out but left as it was";
  layer.At(50, 60).kind = CellKind::kMud;
  EXPECT_FALSE(copy.Matches(layer));
}

}  // namespace
