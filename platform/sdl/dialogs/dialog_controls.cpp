/*
 * Draws a dialog's controls, listed in `ControlStates`, with ImGui at fixed places, and draws
 * square outlines over them. `DrawControls` walks the controls by index, puts the ImGui cursor at
 * `offset` plus each control's rect, and picks a widget by kind. On a click it calls
 * `states.Click` and then `notify`, and an edit that changed stores its text and then notifies.
 * Group boxes and squares are not ImGui items: they go straight onto the window's draw list in
 * screen coordinates, the window position plus `offset` plus the rect.
 */
#include "platform/sdl/dialogs/dialog_controls.h"

#include <imgui_stdlib.h>

#include <cctype>
#include <string>

namespace plat::sdl {
namespace {

// Unpacks `argb` into IM_COL32's red, green, blue, alpha order; for example 0x80FF0000 gives red
// 255, green 0, blue 0, alpha 128.
ImU32 ToImGui(uint32_t argb) { return IM_COL32((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24); }

ImVec2 Size(const Rect& rect) { return ImVec2(static_cast<float>(rect.Width()), static_cast<float>(rect.Height())); }

// A nonzero return makes ImGui drop the character. Anything at or above 0x80 is dropped before
// `isdigit` sees it, so '7' is kept and 'a' or any non-ASCII character is not.
int OnlyDigits(ImGuiInputTextCallbackData* data) {
  return data->EventChar < 0x80 && std::isdigit(static_cast<int>(data->EventChar)) ? 0 : 1;
}

// A frame with its caption set into the top border.
void DrawGroupBox(const Control& control, ImVec2 origin) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const float half_line = ImGui::GetTextLineHeight() / 2;
  const ImVec2 top_left(origin.x + static_cast<float>(control.rect.left),
                        origin.y + static_cast<float>(control.rect.top));
  const ImVec2 bottom_right(origin.x + static_cast<float>(control.rect.right),
                            origin.y + static_cast<float>(control.rect.bottom));
  // The frame's top edge is lowered by half a text line, so it runs through the middle of the
  // caption.
  draw->AddRect(ImVec2(top_left.x, top_left.y + half_line), bottom_right, ImGui::GetColorU32(ImGuiCol_Border));
  const ImVec2 caption_at(top_left.x + kGroupCaptionIndent, top_left.y);
  const ImVec2 caption_size = ImGui::CalcTextSize(control.text.c_str());
  // Paints the window background behind the caption, `kGroupCaptionGap` wider on each side, to cut
  // a gap in the frame.
  draw->AddRectFilled(ImVec2(caption_at.x - kGroupCaptionGap, caption_at.y),
                      ImVec2(caption_at.x + caption_size.x + kGroupCaptionGap, caption_at.y + caption_size.y),
                      ImGui::GetColorU32(ImGuiCol_WindowBg));
  draw->AddText(caption_at, ImGui::GetColorU32(ImGuiCol_Text), control.text.c_str());
}

// A button that stays down while its control is checked.
bool PushLikeButton(const Control& control, bool checked) {
  // While checked, the button takes the pressed colour, so it looks held down.
  if (checked) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
  const bool clicked = ImGui::Button(control.text.c_str(), Size(control.rect));
  if (checked) ImGui::PopStyleColor();
  return clicked;
}

}  // namespace

void DrawControls(ControlStates& states, ImVec2 offset, const std::function<void(int id, int code)>& notify) {
  // Screen-space origin for draw-list drawing; `SetCursorPos` below takes window-relative
  // positions instead.
  const ImVec2 origin(ImGui::GetWindowPos().x + offset.x, ImGui::GetWindowPos().y + offset.y);
  for (size_t index = 0; index < states.Controls().size(); ++index) {
    // Held by value, so nothing here refers into the states' list while `Click` and `notify` run.
    const Control control = states.Controls()[index];
    if (control.kind == ControlKind::kGroupBox) {
      DrawGroupBox(control, origin);
      continue;
    }
    ImGui::SetCursorPos(
        ImVec2(offset.x + static_cast<float>(control.rect.left), offset.y + static_cast<float>(control.rect.top)));
    // Keyed by index, so two controls with the same caption stay separate widgets.
    ImGui::PushID(static_cast<int>(index));
    bool clicked = false;
    switch (control.kind) {
      case ControlKind::kLabel:
        ImGui::AlignTextToFramePadding();
        // A label with a nonzero id shows its current text from the states; id 0 shows its fixed
        // text.
        ImGui::TextUnformatted(control.id != 0 ? states.GetText(control.id).c_str() : control.text.c_str());
        break;
      case ControlKind::kPushRadio:
      case ControlKind::kPushCheck:
        // The caption comes from the states' text for this id, not from `control.text`.
        clicked = PushLikeButton({control.id, control.kind, states.GetText(control.id), control.rect},
                                 states.IsChecked(control.id));
        break;
      case ControlKind::kRadio:
        clicked = ImGui::RadioButton(control.text.c_str(), states.IsChecked(control.id));
        break;
      case ControlKind::kButton:
        clicked = ImGui::Button(control.text.c_str(), Size(control.rect));
        break;
      case ControlKind::kDigitsEdit: {
        std::string text = states.GetText(control.id);
        ImGui::SetNextItemWidth(static_cast<float>(control.rect.Width()));
        // The text is stored before `notify` runs, so the listener reads the new value.
        if (ImGui::InputText("##edit", &text, ImGuiInputTextFlags_CallbackCharFilter, OnlyDigits)) {
          states.SetText(control.id, text);
          notify(control.id, kNotifyEditChanged);
        }
        break;
      }
      case ControlKind::kGroupBox:
        break;
    }
    ImGui::PopID();
    if (clicked) {
      // The control's automatic part runs first, so `notify` sees the state after the click.
      states.Click(control.id);
      notify(control.id, kNotifyClicked);
    }
  }
}

void DrawSquares(const std::vector<OutlineSquare>& squares, ImVec2 offset) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 origin(ImGui::GetWindowPos().x + offset.x, ImGui::GetWindowPos().y + offset.y);
  for (const OutlineSquare& square : squares) {
    // Rounding 0 and flags 0, with the square's own pen width as thickness.
    draw->AddRect(
        ImVec2(origin.x + static_cast<float>(square.rect.left), origin.y + static_cast<float>(square.rect.top)),
        ImVec2(origin.x + static_cast<float>(square.rect.right), origin.y + static_cast<float>(square.rect.bottom)),
        ToImGui(square.argb), 0, 0, square.thickness);
  }
}

}  // namespace plat::sdl
