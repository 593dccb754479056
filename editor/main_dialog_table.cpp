#include <array>

#include "editor/control_ids.h"
#include "editor/dialog_layouts.h"
#include "editor/main_dialog.h"

namespace {

using plat::ControlKind;
using namespace control;

constexpr const char* kCaption = "Gridler 1.0 - 맵 편집기";
constexpr int kClientWidth = 1020;
constexpr int kClientHeight = 648;

// The colours of the legend squares beside the ten rows of slot buttons, top row first (ARGB).
constexpr std::array<uint32_t, kSlotRows> kLegendColours = {0xFFFFFFFF, 0xFF000000, 0xFFFF5E5E, 0xFFA65EFF, 0xFF5E8FFF,
                                                            0xFF5EFFD7, 0xFF75FF5E, 0xFFF9FF5E, 0xFF001D98, 0xFF1C8500};
constexpr float kLegendPen = 8;

}  // namespace

std::span<const MainDialog::ControlRow> MainDialog::Controls() {
  // Column 0 is the left edge of the column beside the view; the view's label lies left of it.
  static const ControlRow kRows[] = {
      {0, ControlKind::kLabel, "View  (32 x 25)", {-79, 0, 20, 4}},

      {0, ControlKind::kGroupBox, "하단 레이어", {0, 0, 22, 28}},
      {kKindEmpty, ControlKind::kRadio, "빈 공간", {1, 3, 10, 4}, &MainDialog::ChooseKind, true},
      {kKindPaper, ControlKind::kRadio, "한지", {1, 7, 10, 4}, &MainDialog::ChooseKind},
      {kKindStone, ControlKind::kRadio, "돌덩이", {1, 11, 10, 4}, &MainDialog::ChooseKind},
      {kKindMud, ControlKind::kRadio, "진흙덩이", {1, 15, 10, 4}, &MainDialog::ChooseKind},
      {kKindWormHole, ControlKind::kRadio, "웜 홀", {1, 19, 10, 4}, &MainDialog::ChooseKind},
      {kKindFood, ControlKind::kRadio, "음식", {1, 23, 10, 4}, &MainDialog::ChooseKind},
      {kKindFilth, ControlKind::kRadio, "오물", {11, 3, 10, 4}, &MainDialog::ChooseKind},
      {kKindGate, ControlKind::kRadio, "게이트", {11, 7, 10, 4}, &MainDialog::ChooseKind},
      {kKindOneWay, ControlKind::kRadio, "일방통행", {11, 11, 10, 4}, &MainDialog::ChooseKind},
      {kKindMine, ControlKind::kRadio, "지뢰", {11, 15, 10, 4}, &MainDialog::ChooseKind},
      {kKindTrap, ControlKind::kRadio, "함정", {11, 19, 10, 4}, &MainDialog::ChooseKind},

      {kModeGroup, ControlKind::kGroupBox, "그리기 모드", {0, 28, 22, 12}},
      {kModePoint, ControlKind::kPushRadio, "포인트", {1, 31, 5, 4}, &MainDialog::ChooseMode, true},
      {kModeOneCell, ControlKind::kPushRadio, "한칸", {6, 31, 5, 4}, &MainDialog::ChooseMode},
      {kModeFill, ControlKind::kPushRadio, "채우기", {11, 31, 5, 4}, &MainDialog::ChooseMode},
      {kModeFillAll, ControlKind::kPushRadio, "도배", {16, 31, 5, 4}, &MainDialog::ChooseMode},
      {kUndo, ControlKind::kButton, "뒤로가기 (UNDO)", {1, 35, 20, 4}, &MainDialog::Undo},

      // The slot buttons and their legend take the rows 43 to 82 of columns 3 to 15 (SlotPlace).
      {kObjectGroup, ControlKind::kGroupBox, "상위 레이어 (물체)", {0, 40, 22, 45}},
      {kLoadObject, ControlKind::kButton, "Load", {16, 43, 5, 5}, &MainDialog::LoadObject},
      {kEraser, ControlKind::kPushCheck, "Eraser", {16, 48, 5, 5}, &MainDialog::ToggleEraser},
      {kClearSlot, ControlKind::kButton, "Clear", {16, 53, 5, 5}, &MainDialog::ClearSlot},
      {kEmptySlot, ControlKind::kButton, "Empty", {16, 58, 5, 5}, &MainDialog::EmptySlot},

      {0, ControlKind::kGroupBox, "사용 한도 설정(횟수)", {0, 85, 22, 21}},
      {0, ControlKind::kLabel, "파기", {1, 88, 3, 5}},
      {kFirstLimit, ControlKind::kDigitsEdit, "", {4, 88, 3, 5}},
      {0, ControlKind::kLabel, "돌", {8, 88, 3, 5}},
      {kFirstLimit + 1, ControlKind::kDigitsEdit, "", {11, 88, 3, 5}},
      {0, ControlKind::kLabel, "진흙", {15, 88, 3, 5}},
      {kFirstLimit + 2, ControlKind::kDigitsEdit, "", {18, 88, 3, 5}},
      {0, ControlKind::kLabel, "음식", {1, 93, 3, 5}},
      {kFirstLimit + 3, ControlKind::kDigitsEdit, "", {4, 93, 3, 5}},
      {0, ControlKind::kLabel, "오물", {8, 93, 3, 5}},
      {kFirstLimit + 4, ControlKind::kDigitsEdit, "", {11, 93, 3, 5}},
      {0, ControlKind::kLabel, "일방", {15, 93, 3, 5}},
      {kFirstLimit + 5, ControlKind::kDigitsEdit, "", {18, 93, 3, 5}},
      {0, ControlKind::kLabel, "지뢰", {1, 98, 3, 5}},
      {kFirstLimit + 6, ControlKind::kDigitsEdit, "", {4, 98, 3, 5}},
      {0, ControlKind::kLabel, "(0~100)", {8, 98, 6, 5}},
      {kAssignLimits, ControlKind::kButton, "Assign", {15, 98, 6, 5}, &MainDialog::AssignLimits},

      {0, ControlKind::kGroupBox, "Start Point", {0, 107, 11, 21}},
      {0, ControlKind::kLabel, "X", {1, 110, 2, 5}},
      {kStartX, ControlKind::kDigitsEdit, "", {3, 110, 7, 5}},
      {0, ControlKind::kLabel, "Y", {1, 115, 2, 5}},
      {kStartY, ControlKind::kDigitsEdit, "", {3, 115, 7, 5}},
      {kAssignStart, ControlKind::kButton, "Assign", {1, 121, 9, 5}, &MainDialog::AssignPoint},

      {0, ControlKind::kGroupBox, "End Point", {11, 107, 11, 21}},
      {0, ControlKind::kLabel, "X", {12, 110, 2, 5}},
      {kEndX, ControlKind::kDigitsEdit, "", {14, 110, 7, 5}},
      {0, ControlKind::kLabel, "Y", {12, 115, 2, 5}},
      {kEndY, ControlKind::kDigitsEdit, "", {14, 115, 7, 5}},
      {kAssignEnd, ControlKind::kButton, "Assign", {12, 121, 9, 5}, &MainDialog::AssignPoint},
  };
  return kRows;
}

std::span<const MainDialog::MenuRow> MainDialog::MenuItems() {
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
  if (id >= kFirstSlot && id < kFirstSlot + kSlotCount) return &MainDialog::ChooseSlot;
  for (const ControlRow& row : Controls()) {
    if (row.id == id && id != 0) return row.handler;
  }
  for (const MenuRow& row : MenuItems()) {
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
    layout.controls.push_back(
        {row.id, row.kind, std::string(row.text), kMainGrid.Control(row.place), row.starts_group});
  }
  for (const MenuRow& row : MenuItems()) {
    if (layout.menus.empty() || layout.menus.back().text != row.menu)
      layout.menus.push_back({std::string(row.menu), {}});
    layout.menus.back().items.push_back({std::string(row.text), row.id});
  }
  for (int row = 0; row < kSlotRows; ++row) {
    layout.squares.push_back({LegendSquare(row), kLegendColours[static_cast<size_t>(row)], kLegendPen});
  }
  return layout;
}
