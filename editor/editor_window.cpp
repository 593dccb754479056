/*
 * Keeps the map view's two scroll bars and routes user events to the main and view dialogs.
 * SetViewScrollRange resets both bars for a map's size. Scroll turns one bar request into a pixel
 * step kept within range, translates the open document by the opposite amount and puts the new
 * position on the bar. Dispatch sends commands and new-map dialog commands to the main dialog,
 * scroll requests to Scroll, and every other event to the view dialog.
 */
#include "editor/editor_window.h"

#include <algorithm>

#include "editor/dialog_layouts.h"
#include "editor/main_dialog.h"
#include "editor/map_edit_scene.h"
#include "editor/view_dialog.h"

namespace {

constexpr int kCell = MapDocument::kCellSize;
constexpr int kLineStep = kCell;
// A line moves one cell and a page four cells, in pixels; with 16-pixel cells these would be 16
// and 64.
constexpr int kPageStep = 4 * kCell;

// The bar's range for a map side: the pixels beyond the view, or 1 when the map fits.
int RangeFor(int cells, int shown) { return cells > shown ? (cells - shown) * kCell : 1; }

}  // namespace

EditorWindow::EditorWindow(plat::EditorShell& shell, plat::Dialogs& dialogs)
    : shell_(shell),
      main_dialog_(std::make_unique<MainDialog>(*this, dialogs)),
      view_dialog_(std::make_unique<ViewDialog>(*this)) {}

EditorWindow::~EditorWindow() = default;

bool EditorWindow::Create() {
  shell_.SetMainDialog(MainDialog::Layout(), kViewRect);
  return shell_.Create(false);
}

void EditorWindow::SetViewScrollRange(int width, int height) {
  scroll_[static_cast<size_t>(plat::ScrollBar::kVertical)] = {0, RangeFor(height, kViewRows)};
  scroll_[static_cast<size_t>(plat::ScrollBar::kHorizontal)] = {0, RangeFor(width, kViewColumns)};
  for (const plat::ScrollBar bar : {plat::ScrollBar::kVertical, plat::ScrollBar::kHorizontal}) {
    shell_.SetScrollBar(bar, GetScroll(bar).range, 0);
  }
}

void EditorWindow::Scroll(plat::ScrollBar bar, plat::ScrollRequest request, int thumb) {
  MapEditScene* scene = GetMapEditScene();
  // Without an open map there is nothing to move, so the bar's stored position is left as it is.
  if (!scene || !scene->Document().IsFileOpen()) return;
  ScrollState& state = scroll_[static_cast<size_t>(bar)];
  int step = 0;
  switch (request) {
    case plat::ScrollRequest::kLineBack:
      step = -kLineStep;
      break;
    case plat::ScrollRequest::kLineForward:
      step = kLineStep;
      break;
    case plat::ScrollRequest::kPageBack:
      step = -kPageStep;
      break;
    case plat::ScrollRequest::kPageForward:
      step = kPageStep;
      break;
    case plat::ScrollRequest::kThumbTrack:
      // The thumb is rounded down to a whole cell and turned into a step from the current
      // position; with 16-pixel cells, a thumb at 70 from position 32 gives 64 - 32 = 32.
      step = (thumb - thumb % kCell) - state.position;
      break;
    case plat::ScrollRequest::kThumbPosition:
    case plat::ScrollRequest::kEndScroll:
      break;
  }
  // The step is cut so the new position stays within 0 to range; at position 0 a line back becomes
  // a step of 0, and nothing moves.
  step = std::clamp(state.position + step, 0, state.range) - state.position;
  state.position += step;
  // The document is translated by the negative step, so scrolling forward by 32 pixels shifts the
  // map's content back by 32 on that axis.
  const auto moved = static_cast<float>(-step);
  scene->Document().Translate(bar == plat::ScrollBar::kHorizontal ? plat::PointF{moved, 0} : plat::PointF{0, moved});
  shell_.SetScrollBar(bar, state.range, state.position);
}

void EditorWindow::Dispatch(const plat::ShellEvent& event) {
  using Kind = plat::ShellEvent::Kind;
  switch (event.kind) {
    case Kind::kCommand:
      main_dialog_->OnCommand(event.id, event.code);
      break;
    case Kind::kDialogCommand:
      main_dialog_->OnNewMapCommand(event.dialog, event.id);
      break;
    case Kind::kScroll:
      Scroll(event.bar, event.request, event.thumb);
      break;
    default:
      view_dialog_->OnMouse(event);
      break;
  }
}
