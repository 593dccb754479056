#pragma once

#include "editor/model/tool_choice.h"

// What the main dialog's radios and slot buttons chose, and the view's stroke: the editor's window keeps
// them and hands the tool to the map document with each click.
struct ToolSelection {
  ToolChoice tool;
  bool layer_mode = false;   // a lower-layer kind is the active tool (the cursor previews it)
  bool object_mode = false;  // an object tool is the active tool
  bool mouse_down = false;   // a left-button stroke is in progress in the view
};
