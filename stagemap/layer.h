#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <span>
#include <vector>

// Room for 101 by 101 cells: maps are at most 100 cells each way, and the drawing may read one row and
// one column beyond the map, which stay empty.
inline constexpr int kLayerSide = 101;

// One layer of a stage map, a cell for every (column, row) of the 101 by 101 room.
template <typename Cell>
class Layer {
 public:
  Layer() : cells_(kLayerSide * kLayerSide) {}
  Layer(const Layer&) = default;
  Layer(Layer&&) = default;
  Layer& operator=(Layer&&) = default;
  // Visits only the rows and columns written on either side, as Clear does: copying a small map's layer
  // leaves most of the room untouched.
  Layer& operator=(const Layer& other) {
    if (this == &other) return *this;
    Clear();
    for (int row = 0; row < other.written_rows_; ++row) {
      const auto first = other.cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, row));
      std::copy(first, first + other.written_columns_, cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, row)));
    }
    written_columns_ = other.written_columns_;
    written_rows_ = other.written_rows_;
    return *this;
  }

  static bool Contains(int column, int row) {
    return column >= 0 && column < kLayerSide && row >= 0 && row < kLayerSide;
  }

  // A cell that may change: it joins the part that Clear empties.
  Cell& At(int column, int row) {
    assert(Contains(column, row));
    written_columns_ = std::max(written_columns_, column + 1);
    written_rows_ = std::max(written_rows_, row + 1);
    return cells_[Index(column, row)];
  }
  const Cell& At(int column, int row) const {
    assert(Contains(column, row));
    return cells_[Index(column, row)];
  }

  void Fill(const Cell& cell) {
    std::fill(cells_.begin(), cells_.end(), cell);
    written_columns_ = written_rows_ = kLayerSide;
  }
  // Gives every cell its default value again, visiting only the rows and columns that were handed out for
  // writing since the last Clear: a small map leaves most of the room untouched.
  void Clear() {
    for (int row = 0; row < written_rows_; ++row) {
      const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(Index(0, row));
      std::fill(first, first + written_columns_, Cell{});
    }
    written_columns_ = written_rows_ = 0;
  }

  bool operator==(const Layer& other) const { return cells_ == other.cells_; }

  // The columns and rows handed out for writing since the last Clear: every cell beyond them is in its
  // default state.
  int WrittenColumns() const { return written_columns_; }
  int WrittenRows() const { return written_rows_; }

  // The first `columns` cells of a row, to copy a written part whole; those to write join the part that
  // Clear empties, as At's do.
  std::span<const Cell> Row(int row, int columns) const {
    assert(Contains(columns - 1, row));
    return {cells_.data() + Index(0, row), static_cast<size_t>(columns)};
  }
  std::span<Cell> RowToWrite(int row, int columns) {
    assert(Contains(columns - 1, row));
    written_columns_ = std::max(written_columns_, columns);
    written_rows_ = std::max(written_rows_, row + 1);
    return {cells_.data() + Index(0, row), static_cast<size_t>(columns)};
  }

 private:
  static size_t Index(int column, int row) { return static_cast<size_t>(row) * kLayerSide + column; }

  std::vector<Cell> cells_;
  // Every cell at or beyond these is in its default state, unless Fill gave it another.
  int written_columns_ = kLayerSide;
  int written_rows_ = kLayerSide;
};
