#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "stagemap/layer.h"

// The written part of a layer kept apart, as large as the map the layer holds: an undo level's copy of it.
// Taking a layer into a copy that once held one as large allocates nothing.
template <typename Cell>
class LayerCopy {
 public:
  void Take(const Layer<Cell>& layer) {
    columns_ = layer.WrittenColumns();
    rows_ = layer.WrittenRows();
    cells_.clear();
    cells_.reserve(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
    for (int row = 0; row < rows_ && columns_ > 0; ++row) {
      const std::span<const Cell> cells = layer.Row(row, columns_);
      cells_.insert(cells_.end(), cells.begin(), cells.end());
    }
  }

  // Makes the layer what it was when taken.
  void GiveBack(Layer<Cell>& layer) const {
    layer.Clear();
    for (int row = 0; row < rows_ && columns_ > 0; ++row) {
      const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, row));
      std::copy(first, first + columns_, layer.RowToWrite(row, columns_).begin());
    }
  }

  // Whether the layer is what it was when taken, over the whole room: beyond the written parts of both,
  // every cell is in its default state.
  bool Matches(const Layer<Cell>& layer) const {
    const int rows = std::max(rows_, layer.WrittenRows());
    const int columns = std::max(columns_, layer.WrittenColumns());
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (!(layer.At(column, row) == At(column, row))) return false;
      }
    }
    return true;
  }

 private:
  size_t Index(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }
  Cell At(int column, int row) const { return column < columns_ && row < rows_ ? cells_[Index(column, row)] : Cell{}; }

  std::vector<Cell> cells_;  // rows_ rows of columns_ cells
  int columns_ = 0;
  int rows_ = 0;
};
