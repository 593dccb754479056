#pragma once

#include <array>
#include <memory>

#include "platform/dialogs.h"
#include "platform/editor_shell.h"

class MainDialog;
class ViewDialog;

// The editor's window wrapper: the main dialog with the map view inside it, the view's two scroll bars,
// and the dialog procedures that turn what the user does into commands on the map.
class EditorWindow {
 public:
  // The view shows 32 by 25 cells.
  static constexpr int kViewColumns = 32;
  static constexpr int kViewRows = 25;

  EditorWindow(plat::EditorShell& shell, plat::Dialogs& dialogs);
  virtual ~EditorWindow();

  // Makes the main dialog, its controls in their first states, with the view.
  bool Create();
  void Release() {}

  // The window: the main dialog's controls, the view and the child dialogs.
  plat::EditorShell& GetShell() const { return shell_; }

  // Both bars back to 0, with ranges for a map of the size.
  void SetViewScrollRange(int width, int height);
  // A request of one bar: the view moves by the step it asks for, kept within the bar's range.
  void Scroll(plat::ScrollBar bar, plat::ScrollRequest request, int thumb);
  struct ScrollState {
    int position = 0;
    int range = 0;
  };
  ScrollState GetScroll(plat::ScrollBar bar) const { return scroll_[static_cast<size_t>(bar)]; }

  // Hands one user event to the procedure of its dialog.
  void Dispatch(const plat::ShellEvent& event);

 private:
  plat::EditorShell& shell_;
  std::array<ScrollState, 2> scroll_{};
  std::unique_ptr<MainDialog> main_dialog_;
  std::unique_ptr<ViewDialog> view_dialog_;
};
