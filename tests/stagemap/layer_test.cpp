#include "stagemap/layer.h"

#include <gtest/gtest.h>

#include "stagemap/stage_map_types.h"

namespace {

// A layer whose top left square of `side` cells is written, each cell with a tile of its own.
LowerLayer Written(int side) {
  LowerLayer layer;
  layer.Clear();
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) layer.At(column, row).tile = row * kLayerSide + column + 1;
  }
  return layer;
}

// Emptying and copying visit only the written part of a layer; every cell must still end as it would after
// the same operation over the whole room.
TEST(Layer, CopiesAndClearsAsOverTheWholeRoom) {
  struct Case {
    const char* what;
    int source_side;
    int target_side;
  };
  for (const Case& c : {Case{"small over large", 3, 100}, Case{"large over small", 100, 3},
                        Case{"whole room over empty", kLayerSide, 0}, Case{"empty over whole room", 0, kLayerSide}}) {
    SCOPED_TRACE(c.what);
    const LowerLayer source = Written(c.source_side);
    LowerLayer target = Written(c.target_side);
    target = source;
    EXPECT_EQ(target, source);
    // The copy takes over what was written, so emptying it leaves nothing behind.
    target.Clear();
    EXPECT_EQ(target, LowerLayer{});
  }
}

TEST(Layer, ClearEmptiesAFilledLayer) {
  LowerLayer layer;
  layer.Fill({CellKind::kStone, 7});
  layer.Clear();
  EXPECT_EQ(layer, LowerLayer{});
}

}  // namespace
