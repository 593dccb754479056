#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"

// Counts the message boxes of the current input and answers every dialog at once. The shared fakes keep
// every call, which over a long run would also make the fuzzer take each input for a leak.
class CountingDialogs final : public plat::Dialogs {
 public:
  plat::DialogAnswer ShowMessage(std::string_view, std::string_view, plat::DialogButtons) override {
    ++boxes;
    return plat::DialogAnswer::kOk;
  }
  size_t AskChoice(std::string_view, std::string_view, std::span<const std::string_view> labels) override {
    return labels.size() - 1;
  }
  std::string AskText(const plat::TextEntryRequest&) override { return {}; }
  std::optional<plat::PickedFile> ChooseOpenFile(const plat::FileDialogRequest&) override { return std::nullopt; }
  std::optional<plat::PickedFile> ChooseSaveFile(const plat::FileDialogRequest&) override { return std::nullopt; }

  int boxes = 0;
};
