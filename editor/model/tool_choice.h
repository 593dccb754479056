#pragma once

#include "editor/model/tool_mode.h"
#include "stagemap/stage_map_types.h"

// What the user paints with, as the main dialog's radios and slot buttons chose it: a lower-layer kind with
// a drawing mode, or an object slot (kind kNone, mode object or eraser). The editor's window keeps it and
// hands it to each tool.
struct ToolChoice {
  static constexpr int kNoSlot = -1;

  CellKind kind = CellKind::kEmpty;
  ToolMode mode = ToolMode::kPoint;
  int slot = kNoSlot;  // 0 to 49
};
