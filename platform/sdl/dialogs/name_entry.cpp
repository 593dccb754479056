/*
 * Runs the start-up name entry in a dialog window: two prompt lines, a 256-byte field and a
 * confirm button, drawn each frame by the closure given to Run, which ends the loop by returning
 * true. The result is cut to whole UTF-8 characters.
 */
#include "platform/sdl/dialogs/name_entry.h"

#include <array>

#include "platform/sdl/dialogs/dialog_window.h"

namespace plat::sdl {
namespace {

constexpr std::string_view kCaption = "이름을 입력하세요.";
constexpr std::string_view kPrompt = "이름 또는 닉네임을 입력 해주세요. (8자 까지)";
constexpr std::string_view kHangulNote = "한글 입력시 NoName으로 처리됩니다.";
constexpr std::string_view kConfirm = "확인";
constexpr float kFieldWidth = 130.0f;
constexpr float kButtonWidth = 64.0f;
constexpr size_t kKeptCharacters = 19;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first `count` characters of a UTF-8 text, never splitting one.
std::string_view FirstCharacters(std::string_view utf8, size_t count) {
  size_t end = 0;
  // Each pass keeps one lead byte and its continuation bytes: for "가나" (three bytes each) and a
  // count of 1, end stops at 3.
  for (size_t kept = 0; end < utf8.size() && kept < count; ++kept) {
    ++end;
    while (end < utf8.size() && IsContinuationByte(utf8[end])) ++end;
  }
  return utf8.substr(0, end);
}

}  // namespace

std::string RunNameEntry(ModalState& modal) {
  std::array<char, 256> typed{};
  DialogWindow window(modal, kCaption);
  for (std::string_view text : {kPrompt, kHangulNote, kConfirm}) window.Cover(text);
  window.Run([&](const DialogKeys& keys) {
    ImGui::BeginGroup();
    DrawText(kPrompt);
    DrawText(kHangulNote);
    // Focus goes back to the field whenever no item is active, so typing always reaches it.
    if (!ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(kFieldWidth);
    ImGui::InputText("##name", typed.data(), typed.size());
    ImGui::EndGroup();
    window.Cover(typed.data());
    // After EndGroup the group is the last item, so the button takes the height of the prompt
    // lines and field together.
    const float height = ImGui::GetItemRectSize().y;
    ImGui::SameLine();
    const bool clicked = ImGui::Button(kConfirm.data(), ImVec2(kButtonWidth, height));
    return clicked || keys.enter || keys.quit;
  });
  return std::string(FirstCharacters(typed.data(), kKeptCharacters));
}

}  // namespace plat::sdl
