#include "platform/fakes/fake_dialogs.h"

#include "platform/fakes/script.h"

namespace plat {

DialogAnswer FakeDialogs::ShowMessage(std::string_view text, std::string_view title, DialogButtons buttons) {
  message_boxes_.push_back({std::string(text), std::string(title), buttons});
  return TakeNext(message_answers_, DialogAnswer::kOk);
}

bool FakeDialogs::AskFullscreen() {
  ++fullscreen_questions_;
  return fullscreen_answer_;
}

std::string FakeDialogs::AskName() {
  ++name_questions_;
  if (while_name_asked_) while_name_asked_();
  return name_;
}

std::optional<std::string> FakeDialogs::ChooseOpenFile(const FileDialogRequest& request) {
  open_requests_.push_back(request);
  return TakeNext(open_answers_, std::optional<std::string>());
}

std::optional<std::string> FakeDialogs::ChooseSaveFile(const FileDialogRequest& request) {
  save_requests_.push_back(request);
  return TakeNext(save_answers_, std::optional<std::string>());
}

}  // namespace plat
