/*
 * A modal picker for opening or saving a file, drawn in a `DialogWindow` centred over the
 * program's window. `RunFilePicker` builds the window and a `FilePicker`, calls `Frame` each frame
 * until it returns true, and then returns `Chosen`, which is empty after a cancel. A double-click
 * or a confirm sends a name to `ResolveTypedName`, which enters a folder, picks a file, or leaves
 * a note. Each text the picker shows is added to the window's glyphs, so it can be drawn. The name
 * field edits a fixed buffer; `SetField` marks it replaced, and the field's callback then copies
 * it into ImGui's edit state.
 */
#include "platform/sdl/dialogs/file_picker.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/sdl/dialogs/dialog_window.h"
#include "platform/sdl/dialogs/folder_listing.h"

namespace plat::sdl {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kLookIn = "찾는 위치:";
constexpr std::string_view kFileName = "파일 이름:";
constexpr std::string_view kFileType = "파일 형식:";
constexpr std::string_view kOpen = "열기";
constexpr std::string_view kSave = "저장";
constexpr std::string_view kCancel = "취소";
const ImVec2 kListSize(440, 240);
constexpr float kFieldWidth = 280.0f;
const ImVec2 kButtonSize(72, 0);

float TextWidth(std::string_view text) { return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x; }

class FilePicker {
 public:
  FilePicker(DialogWindow& window, const FileDialogRequest& request, PickPurpose purpose)
      : window_(window), request_(request), purpose_(purpose) {
    // The fixed captions' glyphs are added before the first frame, so they draw at once.
    for (std::string_view text : {kLookIn, kFileName, kFileType, kOpen, kSave, kCancel}) window_.AddGlyphsOf(text);
    window_.AddGlyphsOf(request_.filter_label);
    ShowFolder(NormalFolder(request_.start_folder));
  }

  // One frame; true when the picker has its answer.
  bool Frame(const DialogKeys& keys) {
    DrawText(kLookIn);
    ImGui::SameLine();
    DrawText(folder_label_);
    const std::optional<std::string> double_clicked = DrawEntries();

    // The field column starts after the wider of the two captions plus item spacing, so the name
    // field and the type text line up.
    const float field_x =
        ImGui::GetCursorPosX() + std::max(TextWidth(kFileName), TextWidth(kFileType)) + ImGui::GetStyle().ItemSpacing.x;
    ImGui::BeginGroup();
    DrawText(kFileName);
    ImGui::SameLine(field_x);
    DrawField();
    DrawText(kFileType);
    ImGui::SameLine(field_x);
    DrawText(request_.filter_label);
    ImGui::EndGroup();
    ImGui::SameLine();
    ImGui::BeginGroup();
    const bool confirm = ImGui::Button((purpose_ == PickPurpose::kOpen ? kOpen : kSave).data(), kButtonSize);
    const bool cancel = ImGui::Button(kCancel.data(), kButtonSize);
    ImGui::EndGroup();
    DrawText(note_);

    // Checked first, so Esc or a close wins over a double-click or Enter in the same frame;
    // `chosen_` stays empty.
    if (cancel || keys.escape || keys.close_box || keys.quit) return true;
    // A double-click uses the entry's name, not the field's text.
    if (double_clicked) {
      Confirm(*double_clicked);
    } else if (confirm || keys.enter) {
      Confirm(field_.data());
    }
    // Entering a folder or getting a note keeps the picker open.
    return chosen_.has_value();
  }

  std::optional<PickedFile> Chosen() const { return chosen_; }

 private:
  void ShowFolder(fs::path folder) {
    folder_ = std::move(folder);
    folder_label_ = FolderLabel(folder_, fs::current_path());
    entries_ = ListFolder(folder_, request_.extension);
    if (request_.stay_in_folder) {
      // With `stay_in_folder`, folders are removed, and so is any entry that `LiesInside` does not
      // place within `folder_`.
      std::erase_if(entries_, [this](const FolderEntry& entry) {
        return entry.is_folder || !LiesInside(folder_ / entry.name, folder_);
      });
    }
    window_.AddGlyphsOf(folder_label_);
    for (const FolderEntry& entry : entries_) window_.AddGlyphsOf(entry.name);
    // A new folder starts with nothing selected and an empty field.
    selected_ = -1;
    SetField("");
  }

  // The list; returns the name of an entry double-clicked.
  std::optional<std::string> DrawEntries() {
    std::optional<std::string> double_clicked;
    if (!ImGui::BeginListBox("##entries", kListSize)) return double_clicked;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
      const FolderEntry& entry = entries_[static_cast<size_t>(i)];
      // Folders get a trailing slash, except "..".
      const std::string label = entry.is_folder && entry.name != ".." ? entry.name + "/" : entry.name;
      ImGui::PushID(i);
      if (ImGui::Selectable(label.c_str(), i == selected_, ImGuiSelectableFlags_AllowDoubleClick)) {
        Select(i);
        // `Selectable` reports both clicks of a double-click; only the second one also counts as a
        // double-click.
        if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) double_clicked = entry.name;
      }
      ImGui::PopID();
      // Scrolls once after Up or Down, then clears the request.
      if (i == selected_ && scroll_to_selected_) {
        ImGui::SetScrollHereY();
        scroll_to_selected_ = false;
      }
    }
    ImGui::EndListBox();
    return double_clicked;
  }

  // The field keeps the keyboard: it takes it back whenever no other widget is in use.
  void DrawField() {
    // `SetKeyboardFocusHere` targets the next item, the input below.
    if (!ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(kFieldWidth);
    ImGui::InputText("##name", field_.data(), field_.size(),
                     ImGuiInputTextFlags_CallbackHistory | ImGuiInputTextFlags_CallbackAlways, &FieldCallback, this);
    // Glyphs of typed text are added every frame; new ones load before the next frame.
    window_.AddGlyphsOf(field_.data());
  }

  // Up and Down walk the list; a text set from outside replaces what the field is editing.
  static int FieldCallback(ImGuiInputTextCallbackData* data) {
    auto* picker = static_cast<FilePicker*>(data->UserData);
    if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory && !picker->entries_.empty()) {
      const int last = static_cast<int>(picker->entries_.size()) - 1;
      const int step = data->EventKey == ImGuiKey_UpArrow ? -1 : 1;
      // Clamped to the list. With 3 entries, Down from 2 gives clamp(3, 0, 2) = 2, and Up with
      // nothing selected (-1) gives clamp(-2, 0, 2) = 0.
      picker->Select(std::clamp(picker->selected_ + step, 0, last));
      picker->scroll_to_selected_ = true;
    }
    // `CallbackAlways` runs each frame while the field is active, so a replaced text reaches
    // ImGui's own buffer. Otherwise ImGui would write its old text back over `field_`.
    if (picker->field_replaced_) {
      data->DeleteChars(0, data->BufTextLen);
      data->InsertChars(0, picker->field_.data());
      picker->field_replaced_ = false;
    }
    return 0;
  }

  void Select(int index) {
    selected_ = index;
    SetField(entries_[static_cast<size_t>(index)].name);
  }

  void SetField(std::string_view text) {
    // Cut to 1023 bytes, which leaves room for the terminating zero.
    const size_t length = std::min(text.size(), field_.size() - 1);
    std::memcpy(field_.data(), text.data(), length);
    field_[length] = '\0';
    field_replaced_ = true;
  }

  void Confirm(const std::string& typed) {
    const TypedNameOutcome outcome =
        ResolveTypedName(folder_, typed, request_.extension, purpose_, request_.stay_in_folder);
    note_ = outcome.note;
    window_.AddGlyphsOf(note_);
    if (outcome.kind == TypedNameOutcome::Kind::kEnterFolder) ShowFolder(outcome.folder);
    // The chosen file is named against the folder shown when it was confirmed.
    if (outcome.kind == TypedNameOutcome::Kind::kChosen) chosen_ = PickedFile{folder_, outcome.name};
  }

  DialogWindow& window_;
  const FileDialogRequest& request_;
  const PickPurpose purpose_;
  fs::path folder_;
  std::string folder_label_;
  std::vector<FolderEntry> entries_;
  int selected_ = -1;
  bool scroll_to_selected_ = false;
  std::array<char, 1024> field_{};
  bool field_replaced_ = false;
  std::string_view note_;
  std::optional<PickedFile> chosen_;
};

}  // namespace

std::optional<PickedFile> RunFilePicker(ModalState& modal, const FileDialogRequest& request, PickPurpose purpose) {
  DialogWindow window(modal, request.title, DialogPlace::kOverProgram);
  FilePicker picker(window, request, purpose);
  window.Run([&](const DialogKeys& keys) { return picker.Frame(keys); });
  return picker.Chosen();
}

}  // namespace plat::sdl
