/*
 * Logs every dialog request, then answers at once from scripted values. Message boxes take queued
 * answers and fall back to kOk; choices take the fixed answer or the last button; text entry
 * returns the set text after running the optional action; pickers take queued answers and fall
 * back to cancel.
 */
#include "platform/fakes/fake_dialogs.h"

#include "platform/fakes/script.h"

namespace plat {

DialogAnswer FakeDialogs::ShowMessage(std::string_view text, std::string_view title, DialogButtons buttons) {
  message_boxes_.push_back({std::string(text), std::string(title), buttons});
  return TakeNext(message_answers_, DialogAnswer::kOk);
}

size_t FakeDialogs::AskChoice(std::string_view text, std::string_view title, std::span<const std::string_view> labels) {
  choices_.push_back({std::string(text), std::string(title), {labels.begin(), labels.end()}});
  // With no answer set, the index of the last button is returned: three labels give 2.
  return choice_answer_.value_or(labels.size() - 1);
}

std::string FakeDialogs::AskText(const TextEntryRequest& request) {
  text_requests_.push_back(request);
  // The action runs after the request is recorded, so it can already see that request.
  if (while_text_asked_) while_text_asked_();
  return typed_text_;
}

FakeDialogs::Answer FakeDialogs::Placed(Answer answer, const FileDialogRequest& request) {
  // A bare name gets the start folder of the request that takes it, not of any request made when
  // it was queued.
  if (answer && answer->folder.empty()) answer->folder = request.start_folder;
  return answer;
}

std::optional<PickedFile> FakeDialogs::ChooseOpenFile(const FileDialogRequest& request) {
  open_requests_.push_back(request);
  return Placed(TakeNext(open_answers_, Answer()), request);
}

std::optional<PickedFile> FakeDialogs::ChooseSaveFile(const FileDialogRequest& request) {
  save_requests_.push_back(request);
  return Placed(TakeNext(save_answers_, Answer()), request);
}

}  // namespace plat
