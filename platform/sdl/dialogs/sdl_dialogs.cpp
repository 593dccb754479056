/*
 * Implements the program's dialog interface by handing each call to the SDL dialog runners with
 * the shared ModalState; message boxes turn the index of the chosen button into an answer. The
 * video subsystem is started for the object's lifetime.
 */
#include "platform/sdl/dialogs/sdl_dialogs.h"

#include <SDL.h>

#include <array>
#include <span>

#include "platform/sdl/dialogs/choice_box.h"
#include "platform/sdl/dialogs/file_picker.h"
#include "platform/sdl/dialogs/text_entry.h"

namespace plat::sdl {
namespace {

// The system's button labels; the first button is the default, the last is what Esc and closing give.
constexpr std::array<std::string_view, 1> kOkLabels{"확인"};
constexpr std::array<std::string_view, 2> kYesNoLabels{"예", "아니요"};
constexpr std::array<std::string_view, 3> kYesNoCancelLabels{"예", "아니요", "취소"};
constexpr std::array kYesNoCancelAnswers{DialogAnswer::kYes, DialogAnswer::kNo, DialogAnswer::kCancel};

}  // namespace

// A failed start is logged, not fatal: the object is still made.
SdlDialogs::SdlDialogs(ModalState& modal) : modal_(modal), video_ready_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
  if (!video_ready_) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "dialogs: no video: %s", SDL_GetError());
}

// Only a start that succeeded is undone, so SDL's count of video users stays balanced.
SdlDialogs::~SdlDialogs() {
  if (video_ready_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DialogAnswer SdlDialogs::ShowMessage(std::string_view text, std::string_view title, DialogButtons buttons) {
  if (buttons == DialogButtons::kOk) {
    RunChoiceBox(modal_, title, text, kOkLabels);
    // The box has a single button, so its index is not read and the answer is always OK.
    return DialogAnswer::kOk;
  }
  const std::span<const std::string_view> labels = buttons == DialogButtons::kYesNo
                                                       ? std::span<const std::string_view>(kYesNoLabels)
                                                       : std::span<const std::string_view>(kYesNoCancelLabels);
  // Each question the programs ask in a box is one to think twice about: it carries the warning sign.
  return kYesNoCancelAnswers[RunChoiceBox(modal_, title, text, labels, true)];
}

size_t SdlDialogs::AskChoice(std::string_view text, std::string_view title, std::span<const std::string_view> labels) {
  return RunChoiceBox(modal_, title, text, labels);
}

std::string SdlDialogs::AskText(const TextEntryRequest& request) { return RunTextEntry(modal_, request); }

std::optional<PickedFile> SdlDialogs::ChooseOpenFile(const FileDialogRequest& request) {
  return RunFilePicker(modal_, request, PickPurpose::kOpen);
}

std::optional<PickedFile> SdlDialogs::ChooseSaveFile(const FileDialogRequest& request) {
  return RunFilePicker(modal_, request, PickPurpose::kSave);
}

}  // namespace plat::sdl
