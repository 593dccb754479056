#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace plat {

struct ChoiceCall {
  std::string text;
  std::string title;
  std::vector<std::string> labels;
};

struct MessageBoxCall {
  std::string text;
  std::string title;
  DialogButtons buttons = DialogButtons::kOk;
};

// Answers every dialog at once from a script and records what was asked.
class FakeDialogs final : public Dialogs {
 public:
  // The button every question answers with; unset, the last one, as Esc would.
  void SetChoiceAnswer(size_t button) { choice_answer_ = button; }
  void SetTypedText(std::string text) { typed_text_ = std::move(text); }
  // Runs while a text entry is up, as what the user does meanwhile (closing the program's window, say).
  void WhileTextAsked(std::function<void()> action) { while_text_asked_ = std::move(action); }
  // Each picker call takes the next scripted answer; nothing scripted means cancel. A bare name is picked
  // in the request's start folder.
  void QueueOpenFile(std::optional<std::string> answer) { open_answers_.push_back(InStartFolder(answer)); }
  void QueueSaveFile(std::optional<std::string> answer) { save_answers_.push_back(InStartFolder(answer)); }
  void QueueOpenFile(PickedFile answer) { open_answers_.push_back(std::move(answer)); }
  void QueueSaveFile(PickedFile answer) { save_answers_.push_back(std::move(answer)); }
  // Each message box takes the next scripted answer; nothing scripted means kOk.
  void QueueMessageAnswer(DialogAnswer answer) { message_answers_.push_back(answer); }

  const std::vector<ChoiceCall>& Choices() const { return choices_; }
  const std::vector<TextEntryRequest>& TextRequests() const { return text_requests_; }
  const std::vector<MessageBoxCall>& MessageBoxes() const { return message_boxes_; }
  const std::vector<FileDialogRequest>& OpenRequests() const { return open_requests_; }
  const std::vector<FileDialogRequest>& SaveRequests() const { return save_requests_; }

  DialogAnswer ShowMessage(std::string_view text, std::string_view title, DialogButtons buttons) override;
  size_t AskChoice(std::string_view text, std::string_view title, std::span<const std::string_view> labels) override;
  std::string AskText(const TextEntryRequest& request) override;
  std::optional<PickedFile> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<PickedFile> ChooseSaveFile(const FileDialogRequest& request) override;

 private:
  // A scripted answer; a picked file without a folder lies in the request's start folder.
  using Answer = std::optional<PickedFile>;
  static Answer InStartFolder(const std::optional<std::string>& name) {
    return name ? Answer(PickedFile{{}, *name}) : std::nullopt;
  }
  static Answer Placed(Answer answer, const FileDialogRequest& request);

  std::optional<size_t> choice_answer_;
  std::string typed_text_ = "Tester";
  std::function<void()> while_text_asked_;
  std::deque<Answer> open_answers_;
  std::deque<Answer> save_answers_;
  std::deque<DialogAnswer> message_answers_;

  std::vector<ChoiceCall> choices_;
  std::vector<TextEntryRequest> text_requests_;
  std::vector<MessageBoxCall> message_boxes_;
  std::vector<FileDialogRequest> open_requests_;
  std::vector<FileDialogRequest> save_requests_;
};

}  // namespace plat
