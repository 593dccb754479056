/*
 * Runs a text entry built from a TextEntryRequest: the prompt lines, a 256-byte field and the
 * request's confirm button in a dialog window, drawn each frame by the closure given to Run. Every
 * text shown, the typed one included, is passed to AddGlyphsOf, and the result is cut to whole
 * UTF-8 characters.
 */
#include "platform/sdl/dialogs/text_entry.h"

#include <array>

#include "platform/sdl/dialogs/dialog_window.h"

namespace plat::sdl {
namespace {

constexpr float kFieldWidth = 130.0f;
constexpr float kButtonWidth = 64.0f;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first `count` characters of a UTF-8 text, never splitting one.
std::string_view FirstCharacters(std::string_view utf8, size_t count) {
  size_t end = 0;
  for (size_t kept = 0; end < utf8.size() && kept < count; ++kept) {
    ++end;
    while (end < utf8.size() && IsContinuationByte(utf8[end])) ++end;
  }
  return utf8.substr(0, end);
}

}  // namespace

std::string RunTextEntry(ModalState& modal, const TextEntryRequest& request) {
  std::array<char, 256> typed{};
  DialogWindow window(modal, request.title);
  for (std::string_view line : request.prompt) window.AddGlyphsOf(line);
  window.AddGlyphsOf(request.confirm_label);
  window.Run([&](const DialogKeys& keys) {
    ImGui::BeginGroup();
    for (std::string_view line : request.prompt) DrawText(line);
    if (!ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(kFieldWidth);
    ImGui::InputText("##text", typed.data(), typed.size());
    ImGui::EndGroup();
    // Passed after each frame's input, so characters typed in this frame are added too.
    window.AddGlyphsOf(typed.data());
    const float height = ImGui::GetItemRectSize().y;
    ImGui::SameLine();
    const bool clicked = ImGui::Button(request.confirm_label.c_str(), ImVec2(kButtonWidth, height));
    return clicked || keys.enter || keys.quit;
  });
  // max_characters counts UTF-8 characters, not bytes; the field itself holds at most 255 bytes
  // before its terminator.
  return std::string(FirstCharacters(typed.data(), request.max_characters));
}

}  // namespace plat::sdl
