#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace plat {

struct MessageBoxCall {
  std::string text;
  std::string title;
  DialogButtons buttons = DialogButtons::kOk;
};

// Answers every dialog at once from a script and records what was asked.
class FakeDialogs final : public Dialogs {
 public:
  void SetFullscreenAnswer(bool answer) { fullscreen_answer_ = answer; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Runs while the name entry is up, as what the player does meanwhile (closing the game window, say).
  void WhileNameAsked(std::function<void()> action) { while_name_asked_ = std::move(action); }
  // Each picker call takes the next scripted answer; nothing scripted means cancel. A bare name is picked
  // in the request's start folder.
  void QueueOpenFile(std::optional<std::string> answer) { open_answers_.push_back(InStartFolder(answer)); }
  void QueueSaveFile(std::optional<std::string> answer) { save_answers_.push_back(InStartFolder(answer)); }
  void QueueOpenFile(PickedFile answer) { open_answers_.push_back(std::move(answer)); }
  void QueueSaveFile(PickedFile answer) { save_answers_.push_back(std::move(answer)); }
  // Each message box takes the next scripted answer; nothing scripted means kOk.
  void QueueMessageAnswer(DialogAnswer answer) { message_answers_.push_back(answer); }

  int FullscreenQuestions() const { return fullscreen_questions_; }
  int NameQuestions() const { return name_questions_; }
  const std::vector<MessageBoxCall>& MessageBoxes() const { return message_boxes_; }
  const std::vector<FileDialogRequest>& OpenRequests() const { return open_requests_; }
  const std::vector<FileDialogRequest>& SaveRequests() const { return save_requests_; }

  DialogAnswer ShowMessage(std::string_view text, std::string_view title, DialogButtons buttons) override;
  bool AskFullscreen() override;
  std::string AskName() override;
  std::optional<PickedFile> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<PickedFile> ChooseSaveFile(const FileDialogRequest& request) override;

 private:
  // A scripted answer; a picked file without a folder lies in the request's start folder.
  using Answer = std::optional<PickedFile>;
  static Answer InStartFolder(const std::optional<std::string>& name) {
    return name ? Answer(PickedFile{{}, *name}) : std::nullopt;
  }
  static Answer Placed(Answer answer, const FileDialogRequest& request);

  bool fullscreen_answer_ = false;
  std::string name_ = "Tester";
  std::function<void()> while_name_asked_;
  std::deque<Answer> open_answers_;
  std::deque<Answer> save_answers_;
  std::deque<DialogAnswer> message_answers_;

  int fullscreen_questions_ = 0;
  int name_questions_ = 0;
  std::vector<MessageBoxCall> message_boxes_;
  std::vector<FileDialogRequest> open_requests_;
  std::vector<FileDialogRequest> save_requests_;
};

}  // namespace plat
