#pragma once

#include "platform/editor_shell.h"

class EditorWindow;

// The map view's procedure: strokes of the left button paint with the current tool, the right button
// picks the kind of the cell under the pointer.
class ViewDialog {
 public:
  explicit ViewDialog(EditorWindow& window) : window_(window) {}

  // A mouse event of the view, in its client pixels.
  void OnMouse(const plat::ShellEvent& event);

 private:
  void Paint(int x, int y);
  void PickKind(int x, int y);

  EditorWindow& window_;
};
