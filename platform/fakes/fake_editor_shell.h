#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/control_states.h"
#include "platform/editor_shell.h"
#include "platform/fakes/recording_renderer.h"

namespace plat {

// The editor's window in memory: the controls keep their states as the real window does, user actions are
// scripted as events, and the view's renderers record into Log() (or come from a factory).
class FakeEditorShell final : public EditorShell {
 public:
  struct ScrollBarState {
    int range = 0;
    int position = 0;
  };

  // Scripting: a click does the control's automatic part, then queues its command as the window does.
  void Click(int id);
  void ClickInDialog(int dialog, int id) {
    Queue({.kind = ShellEvent::Kind::kDialogCommand, .id = id, .dialog = dialog});
  }
  void TypeInDialog(int dialog, int id, std::string_view text) { dialogs_.at(dialog).states.SetText(id, text); }
  void Queue(const ShellEvent& event) { events_.push_back(event); }
  void SetCursorPosition(PointF position) { cursor_ = position; }
  void SetRendererFactory(std::function<std::unique_ptr<Renderer>()> factory) { factory_ = std::move(factory); }
  // Called at each present, after it is counted.
  void OnPresent(std::function<void()> on_present) { on_present_ = std::move(on_present); }

  // What the window shows.
  const DialogLayout& MainDialog() const { return main_; }
  const ControlStates& States() const { return states_; }
  Rect View() const { return view_; }
  ScrollBarState GetScrollBar(ScrollBar bar) const { return bars_[static_cast<size_t>(bar)]; }
  // Handles of the child dialogs open now, in opening order.
  std::vector<int> OpenDialogs() const;
  const DialogLayout& DialogAt(int dialog) const { return dialogs_.at(dialog).layout; }
  bool Created() const { return created_; }
  int Presents() const { return presents_; }
  RenderLog& Log() { return log_; }

  void SetMainDialog(const DialogLayout& layout, const Rect& view) override;
  int OpenDialog(const DialogLayout& layout) override;
  void CloseDialog(int dialog) override { dialogs_.erase(dialog); }
  std::string GetDialogText(int dialog, int id) const override;
  void SetScrollBar(ScrollBar bar, int range, int position) override;
  std::optional<ShellEvent> TakeEvent() override;
  void Present() override {
    ++presents_;
    if (on_present_) on_present_();
  }

  bool IsChecked(int id) const override { return states_.IsChecked(id); }
  void SetChecked(int id, bool checked) override { states_.SetChecked(id, checked); }
  std::string GetText(int id) const override { return states_.GetText(id); }
  void SetText(int id, std::string_view text) override { states_.SetText(id, text); }

  bool Create(bool fullscreen) override;
  bool EnterFullscreen() override { return false; }
  void SetIcon(const Image&) override {}
  std::unique_ptr<Renderer> CreateRenderer() override;
  bool HandleEvent() override { return false; }
  bool QuitRequested() const override { return quit_; }
  void PostQuit() override { quit_ = true; }
  bool HasFocus() const override { return true; }
  PointF CursorPosition() const override { return cursor_; }

 private:
  struct ChildDialog {
    DialogLayout layout;
    ControlStates states;
  };

  DialogLayout main_;
  Rect view_;
  ControlStates states_;
  std::map<int, ChildDialog> dialogs_;
  int next_dialog_ = 1;
  std::array<ScrollBarState, 2> bars_{};
  std::deque<ShellEvent> events_;
  std::function<std::unique_ptr<Renderer>()> factory_;
  std::function<void()> on_present_;
  RenderLog log_;
  PointF cursor_;
  bool created_ = false;
  bool quit_ = false;
  int presents_ = 0;
};

}  // namespace plat
