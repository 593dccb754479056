#include "editor/main_dialog.h"

#include <algorithm>
#include <array>

#include "editor/control_ids.h"
#include "editor/dialog_layouts.h"
#include "editor/dialog_text.h"
#include "editor/editor_window.h"
#include "editor/kind_radios.h"
#include "editor/map_edit_scene.h"

namespace {

constexpr int kMinNewSide = 10;
constexpr int kMaxNewSide = 100;

// A coordinate typed for a map side of `size` cells, kept inside the map (0 when there is none).
int ClampToMap(int value, int size) {
  if (value >= size) value = size - 1;
  return std::max(value, 0);
}

bool SameObjects(const StageMap& a, const StageMap& b) {
  return std::equal(a.matters.begin(), a.matters.end(), b.matters.begin(), [](const auto& x, const auto& y) {
    return x.used == y.used && x.ref == y.ref && x.image == y.image && x.points == y.points;
  });
}

// Whether the user changed anything between two states of the open map.
bool SameMap(const StageMap& a, const StageMap& b) {
  return a.width == b.width && a.height == b.height && a.start == b.start && a.end == b.end && a.lower == b.lower &&
         a.edges == b.edges && a.gates == b.gates && a.tool_uses == b.tool_uses && SameObjects(a, b);
}

}  // namespace

MainDialog::MainDialog(EditorWindow& window, plat::Dialogs& dialogs)
    : window_(window), dialogs_(dialogs), files_(dialogs) {}

void MainDialog::OnInit() {
  plat::ControlHost& controls = window_.GetMainDialog();
  controls.SetChecked(control::kModePoint, true);
  controls.SetChecked(control::kKindEmpty, true);
  for (const int id : {control::kStartX, control::kStartY}) controls.SetText(id, "0");
  for (const int id : {control::kEndX, control::kEndY}) controls.SetText(id, "1");
}

void MainDialog::OnCommand(int id, int code) {
  RunCommand(id, code);
  if (running_) return;
  running_ = true;
  while (!posted_.empty()) {
    const std::function<void()> message = std::move(posted_.front());
    posted_.pop_front();
    message();
  }
  running_ = false;
}

void MainDialog::RunCommand(int id, int code) {
  if (id == control::kOk || id == control::kCancel || id == control::kExit) {
    if (files_.ConfirmDiscard()) window_.GetShell().PostQuit();
    return;
  }
  MapEditScene* scene = GetMapEditScene();
  if (!scene) return;
  const MapDocument& document = scene->Document();
  Choice choice{document.GetKind(), document.GetSelectedSlot()};
  Execute(id, choice);
  if (code == plat::kNotifyClicked) ApplySelectionRules(choice);
}

void MainDialog::Execute(int id, Choice& choice) {
  MapEditScene& scene = *GetMapEditScene();
  MapDocument& document = scene.Document();
  plat::ControlHost& controls = window_.GetMainDialog();
  if (const CellKind kind = KindOfRadio(id); kind != CellKind::kNone) {
    choice.kind = kind;
    return;
  }
  if (id >= control::kFirstSlot && id < control::kFirstSlot + control::kSlotCount) {
    choice.slot = id - control::kFirstSlot;
    return;
  }
  if (id >= control::kModePoint && id <= control::kModeFillAll) {
    document.SetMode(static_cast<ToolMode>(id - control::kModePoint));
    choice.mode_hit = true;
    return;
  }
  switch (id) {
    case control::kNew:
      if (files_.ConfirmDiscard()) OpenNewMapDialog();
      break;
    case control::kOpen:
      // The bars are reset only for a map actually read, so that the view and its bars stay in step.
      if (files_.ConfirmDiscard() && files_.OpenMapCommand()) {
        window_.SetViewScrollRange(document.GetWidth(), document.GetHeight());
      }
      break;
    case control::kSave:
      if (document.IsFileOpen()) {
        files_.SaveMapCommand();
      } else {
        dialogs_.ShowMessage("파일이 열려 있지 않습니다", "오류~ ^^", plat::DialogButtons::kOk);
      }
      break;
    case control::kClose:
      if (files_.ConfirmDiscard()) {
        document.CloseMap();
        GetMapEditScene()->ReleaseMapImages();
        window_.SetViewScrollRange(0, 0);
      }
      break;
    case control::kAssignStart:
      AssignPoint(control::kStartX, true);
      break;
    case control::kAssignEnd:
      AssignPoint(control::kEndX, false);
      break;
    case control::kAssignLimits:
      AssignLimits();
      break;
    case control::kEraser:
      document.SetMode(controls.IsChecked(control::kEraser) ? ToolMode::kEraser : ToolMode::kPoint);
      choice.object_hit = true;
      break;
    case control::kEmptySlot:
      choice.object_hit = true;
      files_.ShowWhyNoObjectSelection(document.EmptyObjectSlot());
      break;
    case control::kLoadObject:
      posted_.push_back([&controls] { controls.SetChecked(control::kEraser, false); });
      posted_.push_back([this] { OnCommand(control::kEraser, plat::kNotifyClicked); });
      files_.LoadObjectImageCommand();
      choice.object_hit = true;
      break;
    case control::kClearSlot:
      files_.ShowWhyNoObjectSelection(document.ClearObjectPoints());
      choice.object_hit = true;
      break;
    case control::kUndo:
      document.Undo();
      break;
    default:
      break;
  }
}

void MainDialog::ApplySelectionRules(const Choice& choice) {
  MapDocument& document = GetMapEditScene()->Document();
  plat::ControlHost& controls = window_.GetMainDialog();
  if (choice.kind != document.GetKind() || choice.mode_hit) {
    for (int slot = 0; slot < control::kSlotCount; ++slot) controls.SetChecked(control::kFirstSlot + slot, false);
    controls.SetChecked(control::kEraser, false);
    document.SetKind(choice.kind);
    document.SetSelectedSlot(MapDocument::kNoSlot);
    document.SetLayerFlag(true);
    document.SetObjectFlag(false);
    document.SetLastCell({-1, -1});
  } else if (choice.slot != document.GetSelectedSlot() || choice.object_hit) {
    UncheckKindRadios(controls);
    for (int id = control::kModePoint; id <= control::kModeFillAll; ++id) controls.SetChecked(id, false);
    if (document.GetMode() != ToolMode::kEraser) document.SetMode(ToolMode::kObject);
    document.SetKind(CellKind::kNone);
    document.SetSelectedSlot(choice.slot);
    document.SetLayerFlag(false);
    document.SetObjectFlag(true);
  }
}

// The typed coordinate, kept inside the map, becomes the point's and shows in its edit.
void MainDialog::AssignPoint(int x_edit, bool start) {
  MapDocument& document = GetMapEditScene()->Document();
  plat::ControlHost& controls = window_.GetMainDialog();
  IntPoint point = start ? document.GetStartPoint() : document.GetEndPoint();
  const std::array<int*, 2> coordinates = {&point.x, &point.y};
  const std::array<int, 2> sizes = {document.GetWidth(), document.GetHeight()};
  for (size_t axis = 0; axis < 2; ++axis) {
    const int edit = x_edit + static_cast<int>(axis);
    const auto typed = static_cast<int32_t>(ReadUnsigned(controls.GetText(edit)));
    *coordinates[axis] = ClampToMap(typed, sizes[axis]);
    controls.SetText(edit, std::to_string(*coordinates[axis]));
  }
  if (start) {
    document.SetStartPoint(point);
  } else {
    document.SetEndPoint(point);
  }
}

void MainDialog::AssignLimits() {
  plat::ControlHost& controls = window_.GetMainDialog();
  std::array<int, kToolCount> limits{};
  for (int tool = 0; tool < kToolCount; ++tool) {
    limits[static_cast<size_t>(tool)] =
        static_cast<int32_t>(ReadUnsigned(controls.GetText(control::kFirstLimit + tool)));
  }
  GetMapEditScene()->Document().SetUseLimits(limits);
}

void MainDialog::OpenNewMapDialog() {
  const MapDocument& document = GetMapEditScene()->Document();
  const int dialog = window_.GetShell().OpenDialog(NewMapDialogLayout());
  new_map_dialogs_[dialog] = {document.GetMap(), document.IsModified()};
}

void MainDialog::OnNewMapCommand(int dialog, int id) {
  const auto request = new_map_dialogs_.find(dialog);
  if (request == new_map_dialogs_.end()) return;
  if (id == control::kOk) {
    MapDocument& document = GetMapEditScene()->Document();
    // Changes made while the dialog was open are not dropped without asking; Cancel keeps the dialog.
    const bool changed_since_open =
        !request->second.modified_at_open || !SameMap(request->second.map_at_open, document.GetMap());
    if (document.IsModified() && changed_since_open && !files_.ConfirmDiscard()) return;
    plat::EditorShell& shell = window_.GetShell();
    const auto side = [&](int edit) {
      return static_cast<int>(
          std::clamp<uint32_t>(ReadUnsigned(shell.GetDialogText(dialog, edit)), kMinNewSide, kMaxNewSide));
    };
    const int width = side(control::kNewWidth);
    const int height = side(control::kNewHeight);
    document.NewMap(width, height);
    GetMapEditScene()->ReleaseMapImages();
    window_.SetViewScrollRange(width, height);
  } else if (id != control::kCancel) {
    return;
  }
  window_.GetShell().CloseDialog(dialog);
  new_map_dialogs_.erase(request);
}
