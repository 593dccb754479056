#pragma once

#include <algorithm>
#include <cassert>
#include <vector>

// Room for 101 by 101 cells: maps are at most 100 cells each way, and the drawing may read one row and
// one column beyond the map, which stay empty.
inline constexpr int kLayerSide = 101;

// One layer of a stage map, a cell for every (column, row) of the 101 by 101 room.
template <typename Cell>
class Layer {
 public:
  Layer() : cells_(kLayerSide * kLayerSide) {}

  static bool Contains(int column, int row) {
    return column >= 0 && column < kLayerSide && row >= 0 && row < kLayerSide;
  }

  Cell& At(int column, int row) {
    assert(Contains(column, row));
    return cells_[Index(column, row)];
  }
  const Cell& At(int column, int row) const {
    assert(Contains(column, row));
    return cells_[Index(column, row)];
  }

  void Fill(const Cell& cell) { std::fill(cells_.begin(), cells_.end(), cell); }

  bool operator==(const Layer&) const = default;

 private:
  static size_t Index(int column, int row) { return static_cast<size_t>(row) * kLayerSide + column; }

  std::vector<Cell> cells_;
};
