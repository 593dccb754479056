#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
  // The start-up question "풀스크린으로 하시겠습니까?": true for "OK !!", false for "NO~~...", Esc or closing.
  virtual bool AskFullscreen() = 0;
  // The start-up name entry; returns the text typed when the player confirms.
  virtual std::string AskName() = 0;
  // An existing regular file, or nothing on cancel.
  virtual std::optional<PickedFile> ChooseOpenFile(const FileDialogRequest& request) = 0;
  // A file to save as (the extension added when it was missing), or nothing on cancel.
  virtual std::optional<PickedFile> ChooseSaveFile(const FileDialogRequest& request) = 0;
};

}  // namespace plat
