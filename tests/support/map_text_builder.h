#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "stagemap/stage_map_types.h"

// Writes the text of a map file from a picture of its ground, one character a cell: '.' empty, 'P' paper,
// 'S' stone, 'M' mud, 'W' worm hole, 'F' food, 'X' filth, 'G' gate, 'O' one-way, 'N' mine, 'T' trap; the
// one-way passages '^', '<', 'v' and '>' point up, left, down and right ('O' points up).
// Every edge group not listed is written as unused, so every paper cell loads as part of the paper area.
struct MapTextBuilder {
  std::vector<std::string> ground;
  IntPoint start{0, 0};
  IntPoint end{0, 0};
  std::array<int, kToolCount> maximums{};
  std::vector<IntPoint> object_cells;  // one object over these cells, if any, its pieces numbered in order
  // Edge groups as the file writes them: base, north-east, south-east, north-west, south-west.
  std::vector<std::pair<IntPoint, std::array<int, 5>>> edge_groups;
  std::vector<std::pair<IntPoint, IntPoint>> gate_pairs;

  std::string Build() const;

 private:
  std::string EdgeGroupText(IntPoint cell) const;
};

// A picture of `width` by `height` empty cells.
std::vector<std::string> EmptyGround(int width, int height);
