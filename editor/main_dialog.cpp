/*
 * Handles the main dialog's commands. Each id's handler comes from the table; it edits the scene's
 * tool selection or document and records what it touched in a Choice, and a click then applies the
 * selection rules that switch between the lower-layer kinds and the object slots. Messages a
 * handler posts run after the command, in order, drained only by the outermost call. New-map
 * dialogs are kept by dialog id with a snapshot of the map, so OK can tell whether the map changed
 * while the dialog was open.
 */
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
  // A value at or past the side becomes the last cell: on a 20-cell side, 25 gives 19; with no map
  // (size 0) it gives -1, which max lifts to 0.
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

void MainDialog::OnCommand(int id, int code) {
  HandleCommand(id, code);
  // A command run from a posted message returns here, so only the outermost call drains the queue,
  // and messages posted meanwhile join the end of the same loop.
  if (running_) return;
  running_ = true;
  while (!posted_.empty()) {
    // The message is moved out and popped before it runs, because running it may post more
    // messages onto the deque.
    const std::function<void()> message = std::move(posted_.front());
    posted_.pop_front();
    message();
  }
  running_ = false;
}

void MainDialog::HandleCommand(int id, int code) {
  if (id == control::kOk || id == control::kCancel || id == control::kExit) {
    if (files_.ConfirmDiscard()) window_.GetShell().PostQuit();
    return;
  }
  MapEditScene* scene = GetMapEditScene();
  if (!scene) return;
  const ToolChoice& tool = scene->Selection().tool;
  // The Choice starts as the current kind and slot; handlers change it, and the rules compare it
  // with the selection to decide which layer to switch to.
  Choice choice{tool.kind, tool.slot};
  if (const Handler handler = HandlerOf(id)) (this->*handler)(id, choice);
  if (code == plat::kNotifyClicked) ApplySelectionRules(choice);
}

void MainDialog::ApplySelectionRules(const Choice& choice) {
  MapEditScene& scene = *GetMapEditScene();
  ToolSelection& selection = scene.Selection();
  plat::ControlHost& controls = window_.GetShell();
  // A new kind or a drawing-mode press switches to the lower layer: every slot button and the
  // eraser are unchecked, the slot is cleared, and the last cell is reset to (-1, -1).
  if (choice.kind != selection.tool.kind || choice.mode_hit) {
    for (int slot = 0; slot < control::kSlotCount; ++slot) controls.SetChecked(control::kFirstSlot + slot, false);
    controls.SetChecked(control::kEraser, false);
    selection.tool.kind = choice.kind;
    selection.tool.slot = ToolChoice::kNoSlot;
    selection.layer_mode = true;
    selection.object_mode = false;
    scene.Document().SetLastCell({-1, -1});
  } else if (choice.slot != selection.tool.slot || choice.object_hit) {
    UncheckKindRadios(controls);
    for (int id = control::kModePoint; id <= control::kModeFillAll; ++id) controls.SetChecked(id, false);
    if (selection.tool.mode != ToolMode::kEraser) selection.tool.mode = ToolMode::kObject;
    selection.tool.kind = CellKind::kNone;
    selection.tool.slot = choice.slot;
    selection.layer_mode = false;
    selection.object_mode = true;
  }
}

void MainDialog::ChooseKind(int id, Choice& choice) { choice.kind = KindOfRadio(id); }

void MainDialog::ChooseMode(int id, Choice& choice) {
  // The mode is the radio's offset from kModePoint, as is the loop over kModePoint to kModeFillAll
  // in the rules, so the mode ids are taken as consecutive; kModeFill, two after kModePoint, gives
  // mode 2.
  GetMapEditScene()->Selection().tool.mode = static_cast<ToolMode>(id - control::kModePoint);
  choice.mode_hit = true;
}

void MainDialog::ChooseSlot(int id, Choice& choice) { choice.slot = id - control::kFirstSlot; }

void MainDialog::NewMap(int, Choice&) {
  if (files_.ConfirmDiscard()) OpenNewMapDialog();
}

void MainDialog::OpenMap(int, Choice&) {
  // The bars are reset only for a map actually read, so that the view and its bars stay in step.
  if (files_.ConfirmDiscard() && files_.OpenMapCommand()) {
    const MapDocument& document = GetMapEditScene()->Document();
    window_.SetViewScrollRange(document.GetWidth(), document.GetHeight());
  }
}

void MainDialog::SaveMap(int, Choice&) {
  if (GetMapEditScene()->Document().IsFileOpen()) {
    files_.SaveMapCommand();
  } else {
    dialogs_.ShowMessage("파일이 열려 있지 않습니다", "오류~ ^^", plat::DialogButtons::kOk);
  }
}

void MainDialog::CloseMap(int, Choice&) {
  if (!files_.ConfirmDiscard()) return;
  GetMapEditScene()->Document().CloseMap();
  GetMapEditScene()->ReleaseMapImages();
  window_.SetViewScrollRange(0, 0);
}

// The typed coordinates, kept inside the map, become the point's and show in its edits.
void MainDialog::AssignPoint(int id, Choice&) {
  const bool start = id == control::kAssignStart;
  const int x_edit = start ? control::kStartX : control::kEndX;
  MapDocument& document = GetMapEditScene()->Document();
  plat::ControlHost& controls = window_.GetShell();
  IntPoint point = start ? document.GetStartPoint() : document.GetEndPoint();
  const std::array<int*, 2> coordinates = {&point.x, &point.y};
  const std::array<int, 2> sizes = {document.GetWidth(), document.GetHeight()};
  for (size_t axis = 0; axis < 2; ++axis) {
    const int edit = x_edit + static_cast<int>(axis);
    // On a 32-cell-wide map a typed 40 is clamped to 31, and the edit is rewritten to show 31, so
    // the edit always shows the point as stored.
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

void MainDialog::AssignLimits(int, Choice&) {
  plat::ControlHost& controls = window_.GetShell();
  std::array<int, kToolCount> limits{};
  for (int tool = 0; tool < kToolCount; ++tool) {
    limits[static_cast<size_t>(tool)] =
        static_cast<int32_t>(ReadUnsigned(controls.GetText(control::kFirstLimit + tool)));
  }
  GetMapEditScene()->Document().SetUseLimits(limits);
}

void MainDialog::ToggleEraser(int, Choice& choice) {
  const bool on = window_.GetShell().IsChecked(control::kEraser);
  // Turning the eraser off returns to the point mode, not to the mode used before the eraser.
  GetMapEditScene()->Selection().tool.mode = on ? ToolMode::kEraser : ToolMode::kPoint;
  choice.object_hit = true;
}

void MainDialog::EmptySlot(int, Choice& choice) {
  choice.object_hit = true;
  MapEditScene& scene = *GetMapEditScene();
  files_.ShowWhyNoObjectSelection(scene.Document().EmptyObjectSlot(scene.Selection().tool.slot));
}

void MainDialog::LoadObject(int, Choice& choice) {
  plat::ControlHost& controls = window_.GetShell();
  // These run after this command and its rules. Unchecking first makes ToggleEraser read the box
  // as off and set the point mode. The object_hit it sets with an unchanged kind then takes the
  // object branch of the rules, which turns the point mode into the object mode.
  posted_.push_back([&controls] { controls.SetChecked(control::kEraser, false); });
  posted_.push_back([this] { OnCommand(control::kEraser, plat::kNotifyClicked); });
  files_.LoadObjectImageCommand();
  choice.object_hit = true;
}

void MainDialog::ClearSlot(int, Choice& choice) {
  MapEditScene& scene = *GetMapEditScene();
  files_.ShowWhyNoObjectSelection(scene.Document().ClearObjectPoints(scene.Selection().tool.slot));
  choice.object_hit = true;
}

void MainDialog::Undo(int, Choice&) { GetMapEditScene()->Document().Undo(); }

void MainDialog::OpenNewMapDialog() {
  const MapDocument& document = GetMapEditScene()->Document();
  const int dialog = window_.GetShell().OpenDialog(NewMapDialogLayout());
  // The map and its modified flag are stored by value under the dialog id the shell returned, so
  // several new-map dialogs can be open at once.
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
    // A map unsaved at opening and untouched since is not asked about again, because NewMap
    // already asked before opening; a map saved at opening counts as changed once it is modified.
    if (document.IsModified() && changed_since_open && !files_.ConfirmDiscard()) return;
    plat::EditorShell& shell = window_.GetShell();
    const auto side = [&](int edit) {
      // Each side is clamped to 10 to 100 cells: 0 gives 10 and 250 gives 100.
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
  // OK and Cancel both close the dialog and drop its snapshot; any other id leaves it open.
  window_.GetShell().CloseDialog(dialog);
  new_map_dialogs_.erase(request);
}
