/*
 * Keeps the editor window in memory: the main dialog and each child dialog hold their own
 * ControlStates, scripted clicks update them and queue events, and TakeEvent hands the events back
 * first in, first out. Child dialogs sit in a map under handles counted up from 1 and never
 * reused.
 */
#include "platform/fakes/fake_editor_shell.h"

namespace plat {

void FakeEditorShell::Click(int id) {
  states_.Click(id);
  Queue({.kind = ShellEvent::Kind::kCommand, .id = id});
}

std::vector<int> FakeEditorShell::OpenDialogs() const {
  std::vector<int> handles;
  for (const auto& [handle, dialog] : dialogs_) handles.push_back(handle);
  return handles;
}

void FakeEditorShell::SetMainDialog(const DialogLayout& layout, const Rect& view) {
  main_ = layout;
  view_ = view;
  // Replacing the layout rebuilds every control's state from the new controls, dropping whatever
  // the previous main dialog held.
  states_ = ControlStates(layout.controls);
}

int FakeEditorShell::OpenDialog(const DialogLayout& layout) {
  const int handle = next_dialog_++;
  dialogs_.emplace(handle, ChildDialog{layout, ControlStates(layout.controls)});
  return handle;
}

std::string FakeEditorShell::GetDialogText(int dialog, int id) const {
  const auto found = dialogs_.find(dialog);
  // An unknown or closed handle reads as empty text rather than throwing, unlike DialogAt and
  // TypeInDialog.
  return found == dialogs_.end() ? std::string() : found->second.states.GetText(id);
}

void FakeEditorShell::SetScrollBar(ScrollBar bar, int range, int position) {
  bars_[static_cast<size_t>(bar)] = {range, position};
}

std::optional<ShellEvent> FakeEditorShell::TakeEvent() {
  if (events_.empty()) return std::nullopt;
  const ShellEvent event = events_.front();
  events_.pop_front();
  return event;
}

bool FakeEditorShell::Create(bool) {
  created_ = true;
  return true;
}

std::unique_ptr<Renderer> FakeEditorShell::CreateRenderer() {
  if (factory_) return factory_();
  return std::make_unique<RecordingRenderer>(log_);
}

}  // namespace plat
