#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class DialogButtons { kOk, kYesNo, kYesNoCancel };
enum class DialogAnswer { kOk, kYes, kNo, kCancel };

struct FileDialogRequest {
  std::string title;                   // e.g. "Open vmz"
  std::filesystem::path start_folder;  // where the picker opens
  std::string filter_label;            // e.g. "Zorv Map File (*.vmz)"
  std::string extension;               // without the dot, e.g. "vmz"; "" lists every file
  bool stay_in_folder = false;         // the picker neither lists nor opens any other folder
};

// A one-line text entry without a cancel: its caption, the lines above the field and the confirm button.
struct TextEntryRequest {
  std::string title;
  std::vector<std::string> prompt;
  std::string confirm_label;
  size_t max_characters = 0;  // the text typed is cut to this many characters (not bytes)
};

// A file a picker chose: the folder the user ended in and the bare name of the file there.
struct PickedFile {
  std::filesystem::path folder;
  std::string name;
  std::filesystem::path Path() const { return folder / name; }
};

// Modal dialogs, each with its own event loop; texts are UTF-8.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A box with more than an OK button asks a question and carries a warning sign.
  virtual DialogAnswer ShowMessage(std::string_view text, std::string_view title, DialogButtons buttons) = 0;
  // A question with the program's own buttons (at least one) and no warning sign: the index of the button
  // chosen. Esc, closing and a quit request choose the last.
  virtual size_t AskChoice(std::string_view text, std::string_view title, std::span<const std::string_view> labels) = 0;
  // The text typed when the user confirms; a quit request ends the entry with the text typed so far.
  virtual std::string AskText(const TextEntryRequest& request) = 0;
  // An existing regular file, or nothing on cancel.
  virtual std::optional<PickedFile> ChooseOpenFile(const FileDialogRequest& request) = 0;
  // A file to save as (the extension added when it was missing), or nothing on cancel.
  virtual std::optional<PickedFile> ChooseSaveFile(const FileDialogRequest& request) = 0;
};

}  // namespace plat
