#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/control_states.h"
#include "platform/editor_shell.h"
#include "platform/sdl/dialogs/modal_state.h"
#include "platform/sdl/window/sdl_handles.h"

struct ImGuiContext;
union SDL_Event;

namespace plat::sdl {

class DialogFont;
class SdlRenderer;
class UiPictureCache;
class ViewScrollBar;

// The editor's window on SDL with its own ImGui context: the main dialog under its menu bar, the map view as
// a picture of the view renderer's last frame with two scroll bars, and the child dialogs as ImGui windows
// inside it. The system pointer shows. Controls notify from inside the ImGui frame; their commands wait in
// the event queue until the frame is over.
class SdlEditorShell final : public EditorShell {
 public:
  explicit SdlEditorShell(ModalState& modal);
  ~SdlEditorShell() override;
  SdlEditorShell(const SdlEditorShell&) = delete;
  SdlEditorShell& operator=(const SdlEditorShell&) = delete;

  void SetMainDialog(const DialogLayout& layout, const Rect& view) override;
  int OpenDialog(const DialogLayout& layout) override;
  void CloseDialog(int dialog) override { dialogs_.erase(dialog); }
  std::string GetDialogText(int dialog, int id) const override;
  void SetScrollBar(ScrollBar bar, int range, int position) override;
  std::optional<ShellEvent> TakeEvent() override;
  void Present() override;

  bool IsChecked(int id) const override { return states_.IsChecked(id); }
  void SetChecked(int id, bool checked) override { states_.SetChecked(id, checked); }
  std::string GetText(int id) const override { return states_.GetText(id); }
  void SetText(int id, std::string_view text) override;

  bool Create(bool fullscreen) override;
  bool EnterFullscreen() override { return false; }
  void SetIcon(const Image& icon) override;
  // A handle on the view's renderer, which the window keeps: the handle must go before the window.
  std::unique_ptr<Renderer> CreateRenderer() override;
  bool HandleEvent() override;
  bool QuitRequested() const override { return quit_; }
  void PostQuit() override { quit_ = true; }
  bool HasFocus() const override;
  // The pointer in view pixels, also outside the window.
  PointF CursorPosition() const override;

 private:
  struct ChildDialog {
    DialogLayout layout;
    ControlStates states;
  };

  void Dispatch(const SDL_Event& event);
  void DispatchMouse(const SDL_Event& event);
  void Post(const ShellEvent& event) { events_.push_back(event); }
  // A command of a control or menu item: it waits until the frame after its click has been shown, so that
  // an open menu has closed before the command's own dialogs take over.
  void PostFromFrame(const ShellEvent& event) { frame_events_.push_back(event); }
  // The view's top left corner in window pixels, as last drawn.
  PointF ViewOrigin() const;
  bool InView(int x, int y) const;
  // Whether a press at the window point reaches the view.
  bool ViewTakesPress(int window_x, int window_y) const;
  void DrawMainDialog();
  void DrawMenu();
  void DrawView();
  void DrawChildDialogs();
  void TakeKeyboardAfterDialogs();
  // Shows the last finished ImGui frame: after each frame, and again when a dialog's loop uncovers the window.
  void ShowDrawData();
  // What stands for the view's image in the ImGui frame: the picture cache puts the last finished frame there.
  void* ViewPlaceholder() { return view_renderer_.get(); }

  ModalState& modal_;
  VideoSubsystem video_;
  WindowPtr window_;
  std::unique_ptr<SdlRenderer> view_renderer_;
  std::unique_ptr<UiPictureCache> picture_cache_;
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<DialogFont> font_;
  DialogLayout main_;
  Rect view_;
  ControlStates states_;
  std::map<int, ChildDialog> dialogs_;
  int next_dialog_ = 1;
  std::array<std::unique_ptr<ViewScrollBar>, 2> bars_;  // horizontal, vertical
  std::deque<ShellEvent> events_;
  std::deque<ShellEvent> frame_events_;  // posted inside the last frame, taken after the next
  float menu_height_ = 0;
  // What covered the view in the last frame: the child dialogs (window rectangles) and any open menu.
  std::vector<Rect> covers_;
  bool menu_open_ = false;
  bool stroke_ = false;  // the left button went down in the view and is still held
  bool quit_ = false;
  bool frame_due_ = false;  // a button changed: a frame runs before the next event
  int dialogs_closed_seen_ = 0;
};

}  // namespace plat::sdl
