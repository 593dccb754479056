#include "editor/view_dialog.h"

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
  MapDocument& document = scene->Document();
  using Kind = plat::ShellEvent::Kind;
  switch (event.kind) {
    case Kind::kViewLeftDown:
      Paint(event.x, event.y);
      document.SetMouseDown(true);
      break;
    case Kind::kViewMove:
      if (document.IsMouseDown()) Paint(event.x, event.y);
      break;
    case Kind::kViewLeftUp:
      document.SetMouseDown(false);
      break;
    case Kind::kViewRightDown:
      PickKind(event.x, event.y);
      break;
    default:
      break;
  }
}

// Clicks count only with a drawing mode, and in object mode only with an image loaded.
void ViewDialog::Paint(int x, int y) {
  MapDocument& document = GetMapEditScene()->Document();
  if (document.GetMode() == ToolMode::kPoint) return;
  if (document.GetMode() == ToolMode::kObject && !document.IsObjectLoaded()) return;
  const IntPoint point = MapPoint(document, x, y);
  document.ApplyTool(point.x, point.y, document.PickKind(point.x, point.y));
}

// The eyedropper: drops the loaded object image, then, with a kind chosen, takes the cell's kind.
void ViewDialog::PickKind(int x, int y) {
  MapDocument& document = GetMapEditScene()->Document();
  document.SetObjectLoaded(false);
  if (document.GetKind() == CellKind::kNone) return;
  plat::ControlHost& controls = window_.GetMainDialog();
  UncheckKindRadios(controls);
  const IntPoint point = MapPoint(document, x, y);
  const CellKind kind = document.PickKind(point.x, point.y);
  if (kind == CellKind::kNone) return;
  controls.SetChecked(KindRadio(kind), true);
  document.SetKind(kind);
}
