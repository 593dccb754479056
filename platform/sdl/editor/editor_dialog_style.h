#pragma once

#include <imgui.h>

namespace plat::sdl {

// How the editor's dialogs draw their controls: the height of their face in pixels, and the style of the
// ImGui context they are drawn in.
inline constexpr float kEditorFontHeight = 14.0f;
inline void UseEditorDialogStyle(ImGuiStyle& style) { style.FramePadding = ImVec2(4, 2); }

}  // namespace plat::sdl
