#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/map/stage_map_types.h"

// Writes the text of a map file from a picture of its ground, one character a cell: '.' empty, 'P' paper,
// 'S' stone, 'M' mud, 'W' worm hole, 'F' food, 'X' filth, 'G' gate, 'O' one-way, 'N' mine, 'T' trap; the
// one-way passages '^', '<', 'v' and '>' point up, left, down and right ('O' points up).
// Every edge group is written as unused, so every paper cell loads as part of the paper area.
struct MapTextBuilder {
  std::vector<std::string> ground;
  IntPoint start{0, 0};
  IntPoint end{0, 0};
  std::array<int, kToolCount> maximums{};
  std::vector<IntPoint> object_cells;          // one object over these cells, if any
  std::vector<std::array<IntPoint, 2>> gates;  // pairs of gate cells, one line each

  std::string Build() const;
};

// A picture of `width` by `height` empty cells.
std::vector<std::string> EmptyGround(int width, int height);
