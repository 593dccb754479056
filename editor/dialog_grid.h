#pragma once

#include "platform/editor_shell.h"

// The editor's dialogs place their controls on a grid of cells 10 pixels wide and 5 tall. A control covers
// whole cells, less a 2-pixel gap on its right and bottom.
struct GridPlace {
  int column = 0;
  int row = 0;
  int columns = 1;
  int rows = 1;
};

// A dialog's grid: where its cell (0, 0) lies in the dialog's client pixels.
struct DialogGrid {
  int left = 0;
  int top = 0;

  static constexpr int kColumnWidth = 10;
  static constexpr int kRowHeight = 5;
  static constexpr int kGap = 2;

  constexpr plat::Rect Control(GridPlace place) const {
    const int x = left + place.column * kColumnWidth;
    const int y = top + place.row * kRowHeight;
    return {x, y, x + place.columns * kColumnWidth - kGap, y + place.rows * kRowHeight - kGap};
  }
};

// The main dialog's grid: column 0 is the left edge of the column of controls beside the view.
inline constexpr DialogGrid kMainGrid{800, 2};
inline constexpr DialogGrid kNewMapGrid{0, 0};

// The 50 object slot buttons, ten rows of five, each 2 columns by 4 rows (18 by 18 pixels at a pitch of 20).
inline constexpr int kSlotColumns = 5;
inline constexpr int kSlotRows = 10;
constexpr GridPlace SlotPlace(int slot) {
  return {6 + 2 * (slot % kSlotColumns), 43 + 4 * (slot / kSlotColumns), 2, 4};
}

// The legend square of a row of slots: 8 pixels at the left of column 3 on that row, centred in the height
// of its buttons.
constexpr plat::Rect LegendSquare(int slot_row) {
  constexpr int kSide = 8;
  const plat::Rect button = kMainGrid.Control({3, SlotPlace(slot_row * kSlotColumns).row, 1, 4});
  const int top = button.top + (button.bottom - button.top - kSide) / 2;
  return {button.left, top, button.left + kSide, top + kSide};
}
