#include "editor/view_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "editor/editor_window.h"
#include "editor/kind_radios.h"
#include "editor/map_edit_scene.h"

namespace {

// The map pixel under a view pixel.
IntPoint MapPoint(const MapDocument& document, int x, int y) {
  const plat::PointF origin = document.GetOrigin();
  return {static_cast<int>(static_cast<float>(x) - origin.x), static_cast<int>(static_cast<float>(y) - origin.y)};
}

}  // namespace

void ViewDialog::OnMouse(const plat::ShellEvent& event) {
  MapEditScene* scene = GetMapEditScene();
  if (!scene) return;
  ToolSelection& selection = scene->Selection();
  using Kind = plat::ShellEvent::Kind;
  switch (event.kind) {
    case Kind::kViewLeftDown:
      stroke_point_ = MapPoint(scene->Document(), event.x, event.y);
      Paint(stroke_point_);
      selection.mouse_down = true;
      break;
    case Kind::kViewMove:
      if (selection.mouse_down) PaintLineTo(event.x, event.y);
      break;
    case Kind::kViewLeftUp:
    case Kind::kMainDialogMove:
      // Leaving the view ends the stroke: coming back with the button held paints nothing.
      selection.mouse_down = false;
      break;
    case Kind::kViewRightDown:
      PickKind(event.x, event.y);
      break;
    default:
      break;
  }
}

// Clicks count only with a drawing mode, and in object mode only with an image loaded.
void ViewDialog::Paint(IntPoint point) {
  MapEditScene& scene = *GetMapEditScene();
  MapDocument& document = scene.Document();
  const ToolSelection& selection = scene.Selection();
  if (selection.tool.mode == ToolMode::kPoint) return;
  if (selection.tool.mode == ToolMode::kObject && !document.IsObjectLoaded()) return;
  document.ApplyTool(point.x, point.y, document.PickKind(point.x, point.y), selection.tool, selection.mouse_down);
}

void ViewDialog::PaintLineTo(int x, int y) {
  const IntPoint from = stroke_point_;
  const IntPoint to = MapPoint(GetMapEditScene()->Document(), x, y);
  stroke_point_ = to;
  const auto cell_of = [](int x_or_y) { return x_or_y / MapDocument::kCellSize; };
  // A move within one cell paints it again, as each move does; a longer one paints each cell it enters.
  if (cell_of(from.x) == cell_of(to.x) && cell_of(from.y) == cell_of(to.y)) {
    Paint(to);
    return;
  }
  const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  IntPoint cell{cell_of(from.x), cell_of(from.y)};
  for (int step = 1; step <= steps; ++step) {
    const IntPoint point{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps};
    if (cell_of(point.x) == cell.x && cell_of(point.y) == cell.y) continue;
    cell = {cell_of(point.x), cell_of(point.y)};
    Paint(point);
  }
}

// The eyedropper: drops the loaded object image, then, with a kind chosen, takes the cell's kind.
void ViewDialog::PickKind(int x, int y) {
  MapEditScene& scene = *GetMapEditScene();
  MapDocument& document = scene.Document();
  ToolChoice& tool = scene.Selection().tool;
  document.SetObjectLoaded(false, tool.slot);
  if (tool.kind == CellKind::kNone) return;
  plat::ControlHost& controls = window_.GetShell();
  UncheckKindRadios(controls);
  const IntPoint point = MapPoint(document, x, y);
  const CellKind kind = document.PickKind(point.x, point.y);
  if (kind == CellKind::kNone) return;
  controls.SetChecked(KindRadio(kind), true);
  tool.kind = kind;
}
