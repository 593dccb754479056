#pragma once

#include <cstdint>

// What a click or drag in the map view does.
enum class ToolMode : int32_t {
  kPoint = 0,    // nothing: the view sends no clicks
  kOneCell = 1,  // paints the cell under the pointer
  kFill = 2,     // fills the 4-connected area of one kind
  kFillAll = 3,  // paints every cell of the map
  kObject = 4,   // places the selected object slot's image
  kEraser = 5,   // removes the selected object's point under the pointer
};
