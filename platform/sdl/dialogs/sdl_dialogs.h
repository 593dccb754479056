#pragma once

#include "platform/dialogs.h"
#include "platform/sdl/dialogs/modal_state.h"

namespace plat::sdl {

// The dialogs on SDL and ImGui: each one a small modal window of its own with its own event loop, drawn in
// NanumGothic so that Korean texts show, and answerable with the keyboard alone.
class SdlDialogs final : public Dialogs {
 public:
  explicit SdlDialogs(ModalState& modal);
  ~SdlDialogs() override;
  SdlDialogs(const SdlDialogs&) = delete;
  SdlDialogs& operator=(const SdlDialogs&) = delete;

  DialogAnswer ShowMessage(std::string_view text, std::string_view title, DialogButtons buttons) override;
  size_t AskChoice(std::string_view text, std::string_view title, std::span<const std::string_view> labels) override;
  std::string AskText(const TextEntryRequest& request) override;
  std::optional<PickedFile> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<PickedFile> ChooseSaveFile(const FileDialogRequest& request) override;

 private:
  ModalState& modal_;
  bool video_ready_;
};

}  // namespace plat::sdl
