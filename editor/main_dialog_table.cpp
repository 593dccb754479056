/*
 * Holds the main dialog's tables: the control rows, with the slot buttons generated between the
 * object group and the limit and point groups, and the menu rows. HandlerOf finds a command's
 * handler by id in these rows. Layout turns the same rows into the platform's dialog layout,
 * grouping consecutive menu rows under one menu and adding one legend square per slot row. Places
 * are grid cells that kMainGrid turns into window positions.
 */
#include <array>
#include <iterator>
#include <vector>

#include "editor/control_ids.h"
#include "editor/dialog_layouts.h"
#include "editor/kind_radios.h"
#include "editor/main_dialog.h"

namespace {

using enum plat::ControlKind;
using enum CellKind;
using namespace control;

constexpr const char* kCaption = "Gridler 1.0 - 맵 편집기";
constexpr int kClientWidth = 1020;
constexpr int kClientHeight = 648;

// The colours of the legend squares beside the ten rows of slot buttons, top row first (ARGB).
constexpr std::array<uint32_t, kSlotRows> kLegendColours = {0xFFFFFFFF, 0xFF000000, 0xFFFF5E5E, 0xFFA65EFF, 0xFF5E8FFF,
                                                            0xFF5EFFD7, 0xFF75FF5E, 0xFFF9FF5E, 0xFF001D98, 0xFF1C8500};
constexpr float kLegendPen = 8;

}  // namespace

// The rows are built on the first call into a static vector and kept, so the returned span stays
// valid for every later caller, HandlerOf included.
std::span<const MainDialog::ControlRow> MainDialog::Controls() {
  // Column 0 is the left edge of the column beside the view; the view's label lies left of it. A group box's
  // controls follow it.
  static const std::vector<ControlRow> kRows = [] {
    // Row order is creation order: each group box comes before its controls, and the kStartsGroup
    // row opens a radio group that the radios after it join.
    std::vector<ControlRow> rows = {
        {0, kLabel, "View  (32 x 25)", {-79, 0, 20, 4}},

        // Each kind radio has the id of its kind (KindRadio).
        {0, kGroupBox, "하단 레이어", {0, 0, 22, 28}},
        {KindRadio(kEmpty), kRadio, "빈 공간", {1, 3, 10, 4}, &MainDialog::ChooseKind, kStartsGroup | kChecked},
        {KindRadio(kPaper), kRadio, "한지", {1, 7, 10, 4}, &MainDialog::ChooseKind},
        {KindRadio(kStone), kRadio, "돌덩이", {1, 11, 10, 4}, &MainDialog::ChooseKind},
        {KindRadio(kMud), kRadio, "진흙덩이", {1, 15, 10, 4}, &MainDialog::ChooseKind},
        {KindRadio(kWormHole), kRadio, "웜 홀", {1, 19, 10, 4}, &MainDialog::ChooseKind},
        {KindRadio(kFood), kRadio, "음식", {1, 23, 10, 4}, &MainDialog::ChooseKind},
        {KindRadio(kFilth), kRadio, "오물", {11, 3, 10, 4}, &MainDialog::ChooseKind},
        {KindRadio(kGate), kRadio, "게이트", {11, 7, 10, 4}, &MainDialog::ChooseKind},
        {KindRadio(kOneWay), kRadio, "일방통행", {11, 11, 10, 4}, &MainDialog::ChooseKind},
        {KindRadio(kMine), kRadio, "지뢰", {11, 15, 10, 4}, &MainDialog::ChooseKind},
        {KindRadio(kTrap), kRadio, "함정", {11, 19, 10, 4}, &MainDialog::ChooseKind},

        {kModeGroup, kGroupBox, "그리기 모드", {0, 28, 22, 12}},
        {kModePoint, kPushRadio, "포인트", {1, 31, 5, 4}, &MainDialog::ChooseMode, kStartsGroup | kChecked},
        {kModeOneCell, kPushRadio, "한칸", {6, 31, 5, 4}, &MainDialog::ChooseMode},
        {kModeFill, kPushRadio, "채우기", {11, 31, 5, 4}, &MainDialog::ChooseMode},
        {kModeFillAll, kPushRadio, "도배", {16, 31, 5, 4}, &MainDialog::ChooseMode},
        {kUndo, kButton, "뒤로가기 (UNDO)", {1, 35, 20, 4}, &MainDialog::Undo},

        // The legend squares and the slot buttons take the rows 43 to 82 of columns 3 to 15.
        {kObjectGroup, kGroupBox, "상위 레이어 (물체)", {0, 40, 22, 45}},
        {kLoadObject, kButton, "Load", {16, 43, 5, 5}, &MainDialog::LoadObject},
        {kEraser, kPushCheck, "Eraser", {16, 48, 5, 5}, &MainDialog::ToggleEraser},
        {kClearSlot, kButton, "Clear", {16, 53, 5, 5}, &MainDialog::ClearSlot},
        {kEmptySlot, kButton, "Empty", {16, 58, 5, 5}, &MainDialog::EmptySlot},
    };
    // The 50 object slot buttons (SlotPlace), each "x" until its slot holds an image.
    for (int slot = 0; slot < kSlotCount; ++slot) {
      // Only slot 0 starts a group, so the slot buttons form one radio group of their own, apart
      // from the kind and mode radios.
      rows.push_back(
          {kFirstSlot + slot, kPushRadio, "x", SlotPlace(slot), &MainDialog::ChooseSlot, slot == 0 ? kStartsGroup : 0});
    }
    // The limit edits take ids from kFirstLimit on, in the order AssignLimits reads them; the end
    // point's edits start at 1 and the start point's at 0.
    const ControlRow below[] = {
        {0, kGroupBox, "사용 한도 설정(횟수)", {0, 85, 22, 21}},
        {0, kLabel, "파기", {1, 88, 3, 5}},
        {kFirstLimit, kDigitsEdit, "0", {4, 88, 3, 5}},
        {0, kLabel, "돌", {8, 88, 3, 5}},
        {kFirstLimit + 1, kDigitsEdit, "0", {11, 88, 3, 5}},
        {0, kLabel, "진흙", {15, 88, 3, 5}},
        {kFirstLimit + 2, kDigitsEdit, "0", {18, 88, 3, 5}},
        {0, kLabel, "음식", {1, 93, 3, 5}},
        {kFirstLimit + 3, kDigitsEdit, "0", {4, 93, 3, 5}},
        {0, kLabel, "오물", {8, 93, 3, 5}},
        {kFirstLimit + 4, kDigitsEdit, "0", {11, 93, 3, 5}},
        {0, kLabel, "일방", {15, 93, 3, 5}},
        {kFirstLimit + 5, kDigitsEdit, "0", {18, 93, 3, 5}},
        {0, kLabel, "지뢰", {1, 98, 3, 5}},
        {kFirstLimit + 6, kDigitsEdit, "0", {4, 98, 3, 5}},
        {0, kLabel, "(0~100)", {8, 98, 6, 5}},
        {kAssignLimits, kButton, "Assign", {15, 98, 6, 5}, &MainDialog::AssignLimits},

        {0, kGroupBox, "Start Point", {0, 107, 11, 21}},
        {0, kLabel, "X", {1, 110, 2, 5}},
        {kStartX, kDigitsEdit, "0", {3, 110, 7, 5}},
        {0, kLabel, "Y", {1, 115, 2, 5}},
        {kStartY, kDigitsEdit, "0", {3, 115, 7, 5}},
        {kAssignStart, kButton, "Assign", {1, 121, 9, 5}, &MainDialog::AssignPoint},

        {0, kGroupBox, "End Point", {11, 107, 11, 21}},
        {0, kLabel, "X", {12, 110, 2, 5}},
        {kEndX, kDigitsEdit, "1", {14, 110, 7, 5}},
        {0, kLabel, "Y", {12, 115, 2, 5}},
        {kEndY, kDigitsEdit, "1", {14, 115, 7, 5}},
        {kAssignEnd, kButton, "Assign", {12, 121, 9, 5}, &MainDialog::AssignPoint},
    };
    rows.insert(rows.end(), std::begin(below), std::end(below));
    return rows;
  }();
  return kRows;
}

std::span<const MainDialog::MenuRow> MainDialog::MenuItems() {
  // Layout opens a new menu whenever the menu text changes from the row before, so each menu's
  // items must stay next to each other here.
  static const MenuRow kRows[] = {
      {"파일(F)", "새로 만들기(N)", kNew, &MainDialog::NewMap},
      {"파일(F)", "열기(O)", kOpen, &MainDialog::OpenMap},
      {"파일(F)", "저장(S)", kSave, &MainDialog::SaveMap},
      {"파일(F)", "닫기(C)", kClose, &MainDialog::CloseMap},
      {"파일(F)", "끝내기(X)", kExit, nullptr},  // asks and quits before any handler (HandleCommand)
      {"도움말(H)", "정보(A)...", kAbout, nullptr},
  };
  return kRows;
}

MainDialog::Handler MainDialog::HandlerOf(int id) {
  for (const ControlRow& row : Controls()) {
    // Id 0 is skipped because labels and unnamed group boxes share it and send nothing.
    if (row.id == id && id != 0) return row.handler;
  }
  for (const MenuRow& row : MenuItems()) {
    // Exit and About return null: HandleCommand handles Exit before it looks up a handler, and
    // About runs no handler at all.
    if (row.id == id) return row.handler;
  }
  return nullptr;
}

plat::DialogLayout MainDialog::Layout() {
  plat::DialogLayout layout;
  layout.title = kCaption;
  layout.width = kClientWidth;
  layout.height = kClientHeight;
  for (const ControlRow& row : Controls()) {
    // The start bits become the control's group-start and checked flags; kStartsGroup | kChecked
    // (3) gives both true, and 0 gives both false.
    layout.controls.push_back({row.id, row.kind, std::string(row.text), kMainGrid.Control(row.place),
                               (row.start & kStartsGroup) != 0, (row.start & kChecked) != 0});
  }
  for (const MenuRow& row : MenuItems()) {
    if (layout.menus.empty() || layout.menus.back().text != row.menu)
      layout.menus.push_back({std::string(row.menu), {}});
    layout.menus.back().items.push_back({std::string(row.text), row.id});
  }
  for (int row = 0; row < kSlotRows; ++row) {
    // There is one legend square per slot row, placed by LegendSquare and coloured in the same row
    // order as kLegendColours.
    layout.squares.push_back({LegendSquare(row), kLegendColours[static_cast<size_t>(row)], kLegendPen});
  }
  return layout;
}
