#pragma once

// Where the atlas keeps the rim pieces that the map's edge layer names. A paper cell's open sides form a
// mask (north 1, south 2, west 4, east 8); each mask and each inner corner has five variants from its first code.
namespace assetgen {

enum EdgeSide { kNorth = 1, kSouth = 2, kWest = 4, kEast = 8 };

enum class Corner { kNorthEast, kSouthEast, kNorthWest, kSouthWest };

constexpr int kEdgeVariants = 5;

// The first atlas code of the base piece for a mask of open sides (1 to 15); 0 for mask 0.
constexpr int FirstEdgeCode(int mask) {
  constexpr int kFirst[16] = {0, 40, 60, 165, 80, 170, 150, 135, 100, 110, 130, 155, 145, 175, 115, 125};
  return mask >= 0 && mask < 16 ? kFirst[mask] : 0;
}

constexpr int FirstCornerCode(Corner corner) {
  switch (corner) {
    case Corner::kNorthEast:
      return 120;
    case Corner::kSouthEast:
      return 105;
    case Corner::kNorthWest:
      return 140;
    case Corner::kSouthWest:
      return 160;
  }
  return 0;
}

}  // namespace assetgen
