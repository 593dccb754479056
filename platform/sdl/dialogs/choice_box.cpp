#include "platform/sdl/dialogs/choice_box.h"

#include <algorithm>

#include "platform/sdl/dialogs/dialog_window.h"

namespace plat::sdl {
namespace {

constexpr float kMinButtonWidth = 72.0f;
constexpr float kButtonHeight = 26.0f;
constexpr float kFocusBorder = 2.0f;
// What a window manager's title bar takes besides the title: an icon and three buttons.
constexpr float kTitleBarRoom = 110.0f;

bool KeyPressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key)); }

// The button the keyboard focus moves to after this frame's arrow and Tab keys.
size_t MoveFocus(size_t focus, size_t count) {
  if (KeyPressed(ImGuiKey_RightArrow) || KeyPressed(ImGuiKey_Tab)) return (focus + 1) % count;
  if (KeyPressed(ImGuiKey_LeftArrow)) return (focus + count - 1) % count;
  return focus;
}

// A yellow triangle with an exclamation mark, as tall as two lines of text, on the current line.
void DrawWarningSign() {
  const float side = 2 * ImGui::GetTextLineHeightWithSpacing();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const ImVec2 top(at.x + side / 2, at.y);
  const ImVec2 left(at.x, at.y + side);
  const ImVec2 right(at.x + side, at.y + side);
  draw.AddTriangleFilled(top, left, right, IM_COL32(255, 204, 0, 255));
  draw.AddTriangle(top, left, right, IM_COL32(96, 72, 0, 255));
  const ImVec2 mark = ImGui::CalcTextSize("!");
  draw.AddText(ImVec2(top.x - mark.x / 2, at.y + side - mark.y - 2), IM_COL32(0, 0, 0, 255), "!");
  ImGui::Dummy(ImVec2(side, side));
  ImGui::SameLine();
}

float ButtonWidth(std::string_view label) {
  const float text = ImGui::CalcTextSize(label.data(), label.data() + label.size()).x;
  return std::max(kMinButtonWidth, text + 2 * ImGui::GetStyle().FramePadding.x);
}

// Draws the row centred under the text; returns the index of a clicked button, or `count` for none.
size_t DrawButtons(std::span<const std::string_view> labels, size_t focus, float text_width) {
  const ImGuiStyle& style = ImGui::GetStyle();
  float row_width = style.ItemSpacing.x * static_cast<float>(labels.size() - 1);
  for (std::string_view label : labels) row_width += ButtonWidth(label);
  if (text_width > row_width) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (text_width - row_width) / 2);

  size_t clicked = labels.size();
  for (size_t i = 0; i < labels.size(); ++i) {
    if (i > 0) ImGui::SameLine();
    const bool focused = i == focus;
    if (focused) {
      ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, kFocusBorder);
      ImGui::PushStyleColor(ImGuiCol_Border, style.Colors[ImGuiCol_NavHighlight]);
    }
    ImGui::PushID(static_cast<int>(i));
    const std::string label(labels[i]);
    if (ImGui::Button(label.c_str(), ImVec2(ButtonWidth(labels[i]), kButtonHeight))) clicked = i;
    ImGui::PopID();
    if (focused) {
      ImGui::PopStyleColor();
      ImGui::PopStyleVar();
    }
  }
  return clicked;
}

}  // namespace

size_t RunChoiceBox(ModalState& modal, std::string_view title, std::string_view text,
                    std::span<const std::string_view> labels, bool warning) {
  const size_t dismissed = labels.size() - 1;
  size_t answer = dismissed;
  size_t focus = 0;
  DialogWindow window(modal, title);
  window.AddGlyphsOf(title);
  window.AddGlyphsOf(text);
  for (std::string_view label : labels) window.AddGlyphsOf(label);
  window.Run([&](const DialogKeys& keys) {
    // The box is as wide as its title bar needs, so that a short text does not cut the title off.
    ImGui::Dummy(ImVec2(ImGui::CalcTextSize(title.data(), title.data() + title.size()).x + kTitleBarRoom, 0));
    const float line_start = ImGui::GetCursorPosX();
    if (warning) DrawWarningSign();
    DrawText(text);
    const float text_width = ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x - line_start;
    ImGui::Spacing();
    focus = MoveFocus(focus, labels.size());
    const size_t clicked = DrawButtons(labels, focus, text_width);
    if (clicked < labels.size()) {
      answer = clicked;
    } else if (keys.enter || KeyPressed(ImGuiKey_Space)) {
      answer = focus;
    } else if (keys.escape || keys.close_box || keys.quit) {
      answer = dismissed;
    } else {
      return false;
    }
    return true;
  });
  return answer;
}

}  // namespace plat::sdl
