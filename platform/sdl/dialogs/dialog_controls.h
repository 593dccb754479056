#pragma once

#include <imgui.h>

#include <functional>

#include "platform/control_states.h"

namespace plat::sdl {

// A group box's caption starts this far right of the box's left edge, on a gap in the frame this much
// wider on either side.
inline constexpr float kGroupCaptionIndent = 8;
inline constexpr float kGroupCaptionGap = 2;

// Draws a dialog's controls with ImGui at their places, `offset` being the client area's top left in the
// current ImGui window. A click does the control's automatic part, then `notify` hears the id and the
// notification code; an edit that changed notifies too.
void DrawControls(ControlStates& states, ImVec2 offset, const std::function<void(int id, int code)>& notify);

// The square outlines, drawn with their pen width.
void DrawSquares(const std::vector<OutlineSquare>& squares, ImVec2 offset);

}  // namespace plat::sdl
