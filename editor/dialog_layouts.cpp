/*
 * Builds the new-map dialog's layout from a table. Each row gives a control's id, kind, text and
 * grid place, and the new-map grid, whose cell (0, 0) is the dialog's corner, turns the place into
 * client pixels.
 */
#include "editor/dialog_layouts.h"

#include "editor/control_ids.h"
#include "editor/dialog_grid.h"

namespace {

using plat::ControlKind;

// One control of the new-map dialog; its commands go to MainDialog::OnNewMapCommand.
struct NewMapRow {
  int id;
  ControlKind kind;
  const char* text;
  GridPlace place;
};

// A group box's controls follow it.
constexpr NewMapRow kNewMapRows[] = {
    {control::kOk, ControlKind::kButton, "확인", {4, 20, 7, 5}},
    {control::kCancel, ControlKind::kButton, "취소", {12, 20, 7, 5}},
    {0, ControlKind::kGroupBox, "New", {1, 1, 21, 18}},
    {0, ControlKind::kLabel, "Max X", {2, 5, 5, 5}},
    {control::kNewWidth, ControlKind::kDigitsEdit, "", {7, 5, 6, 5}},
    {0, ControlKind::kLabel, "Max Y", {2, 11, 5, 5}},
    {control::kNewHeight, ControlKind::kDigitsEdit, "", {7, 11, 6, 5}},
    {0, ControlKind::kLabel, "(10~100)", {14, 8, 7, 5}},
};

}  // namespace

plat::DialogLayout NewMapDialogLayout() {
  plat::DialogLayout layout;
  layout.title = "VMZ 파일 새로 만들기~";
  layout.width = 220;
  layout.height = 132;
  for (const NewMapRow& row : kNewMapRows) {
    // For example, OK at {4, 20, 7, 5} lands at x 40, y 100, right 40 + 70 - 2 = 108 and bottom
    // 100 + 25 - 2 = 123, inside the 132-pixel height. Table order is kept, so a group box comes
    // before its controls.
    layout.controls.push_back({row.id, row.kind, row.text, kNewMapGrid.Control(row.place)});
  }
  return layout;
}
