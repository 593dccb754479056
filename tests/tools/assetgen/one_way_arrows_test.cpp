// The one-way passages of the built tile atlas point the way the run pushes the creature: the arrow's tip
// lies on the side of the tile that the passage's code pushes toward.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "built_data.h"
#include "game/run/nav_grid.h"
#include "stagemap/cell_kind.h"
#include "support/run_fixture.h"

namespace {

using assets_test::Picture;

constexpr int kTile = 24;
constexpr int kCentre = kTile / 2;
// How far either side of the centre line the arrow's cross-sections are measured.
constexpr int kBand = 4;

// The arrow is gold on a dark steel plate: red well above blue.
bool IsArrow(uint32_t pixel) {
  const int red = static_cast<int>((pixel >> 16) & 0xFF), blue = static_cast<int>(pixel & 0xFF);
  return (pixel >> 24) > 128 && red > 150 && red - blue > 60;
}

// The arrow pixels of the band of rows (or columns) that lies beside the tile's centre toward `side`.
int ArrowPixelsToward(int code, StepDirection side) {
  const plat::Image& atlas = Picture("map.dds");
  const int left = code % kAtlasColumns * kTile, top = code / kAtlasColumns * kTile;
  const bool rows = side == StepDirection::kUp || side == StepDirection::kDown;
  const bool before = side == StepDirection::kUp || side == StepDirection::kLeft;
  const int first = before ? kCentre - kBand : kCentre, last = first + kBand;
  int count = 0;
  for (int across = first; across < last; ++across) {
    for (int along = 0; along < kTile; ++along) {
      count += IsArrow(rows ? atlas.At(left + along, top + across) : atlas.At(left + across, top + along));
    }
  }
  return count;
}

// The head of an arrow is wider than its shaft: the tip lies on the side whose band beside the centre holds
// more of the arrow than the opposite one, along the axis where the two differ most.
StepDirection TipSide(int code) {
  StepDirection tip = StepDirection::kNone;
  int widest = 0;
  for (StepDirection side : kWalkingOrder) {
    const int lead = ArrowPixelsToward(code, side) - ArrowPixelsToward(code, Reverse(side));
    if (lead > widest) {
      widest = lead;
      tip = side;
    }
  }
  return tip;
}

std::string NameOf(StepDirection direction) {
  switch (direction) {
    case StepDirection::kUp:
      return "up";
    case StepDirection::kDown:
      return "down";
    case StepDirection::kLeft:
      return "left";
    case StepDirection::kRight:
      return "right";
    default:
      return "none";
  }
}

class OneWayArrows : public run_test::RunTest {};

TEST_F(OneWayArrows, EachPassagesArrowPointsTheWayTheRunPushes) {
  MapTextBuilder map;
  map.ground = {"^<v>"};
  Load(map);
  NavGrid grid;
  grid.Clear();
  grid.Build(world);

  std::array<int, 4> codes{};
  for (int column = 0; column < 4; ++column) {
    const int code = world.GetLowerLayer().At(column, 0).tile;
    codes[static_cast<size_t>(column)] = code;
    const StepDirection push = grid.At({column, 0}).one_way;
    ASSERT_NE(push, StepDirection::kNone) << "tile " << code;
    EXPECT_EQ(NameOf(TipSide(code)), NameOf(push)) << "tile " << code;
  }
  EXPECT_EQ(codes, (std::array<int, 4>{13, 33, 53, 73}));
}

}  // namespace
