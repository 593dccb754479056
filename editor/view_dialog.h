#pragma once

#include "platform/editor_shell.h"
#include "stagemap/stage_map_types.h"

class EditorWindow;

// The map view's procedure: strokes of the left button paint with the current tool, every cell the pointer
// crosses, the right button picks the kind of the cell under the pointer.
class ViewDialog {
 public:
  explicit ViewDialog(EditorWindow& window) : window_(window) {}

  // A mouse event of the view, in its client pixels.
  void OnMouse(const plat::ShellEvent& event);

 private:
  // At map pixel `point`.
  void Paint(IntPoint point);
  // Paints the cells on the line from the stroke's last point to view pixel (x, y), after the one it
  // starts in.
  void PaintLineTo(int x, int y);
  void PickKind(int x, int y);

  EditorWindow& window_;
  IntPoint stroke_point_;  // map pixel the stroke painted last
};
