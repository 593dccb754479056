#include "editor/dialog_layouts.h"

#include <array>
#include <string_view>

#include "editor/control_ids.h"

namespace {

using plat::Control;
using plat::ControlKind;

constexpr const char* kCaption = "Gridler 1.0 - 맵 편집기";
constexpr int kClientWidth = 1020;
constexpr int kClientHeight = 648;

// The right-hand column beside the view.
constexpr int kColumnLeft = 805;
constexpr int kColumnRight = 1018;
constexpr int kInset = 8;

Control At(int id, ControlKind kind, std::string_view text, int left, int top, int width, int height,
           bool starts_group = false) {
  return {id, kind, std::string(text), {left, top, left + width, top + height}, starts_group};
}

Control Group(std::string_view text, int id, int left, int top, int right, int bottom) {
  return {id, ControlKind::kGroupBox, std::string(text), {left, top, right, bottom}, false};
}

void AddKinds(std::vector<Control>& controls) {
  struct Kind {
    int id;
    std::string_view text;
  };
  constexpr std::array<Kind, 11> kKinds = {{{360, "빈 공간"},
                                            {361, "한지"},
                                            {362, "돌덩이"},
                                            {363, "진흙덩이"},
                                            {364, "웜 홀"},
                                            {365, "음식"},
                                            {366, "오물"},
                                            {control::kKindGate, "게이트"},
                                            {368, "일방통행"},
                                            {369, "지뢰"},
                                            {370, "함정"}}};
  controls.push_back(Group("하단 레이어", 0, kColumnLeft, 0, kColumnRight, 128));
  for (size_t i = 0; i < kKinds.size(); ++i) {
    const int column = static_cast<int>(i) / 6;
    const int row = static_cast<int>(i) % 6;
    controls.push_back(At(kKinds[i].id, ControlKind::kRadio, kKinds[i].text, kColumnLeft + kInset + 100 * column,
                          16 + 18 * row, 96, 18, i == 0));
  }
}

void AddModes(std::vector<Control>& controls) {
  constexpr std::array<std::string_view, 4> kModes = {"포인트", "한칸", "채우기", "도배"};
  controls.push_back(Group("그리기 모드", control::kModeGroup, kColumnLeft, 132, kColumnRight, 200));
  for (int i = 0; i < 4; ++i) {
    controls.push_back(At(control::kModePoint + i, ControlKind::kPushRadio, kModes[static_cast<size_t>(i)],
                          kColumnLeft + kInset + 50 * i, 148, 48, 22, i == 0));
  }
  controls.push_back(At(control::kUndo, ControlKind::kButton, "뒤로가기 (UNDO)", kColumnLeft + kInset, 173, 198, 22));
}

void AddObjects(std::vector<Control>& controls) {
  controls.push_back(Group("상위 레이어 (물체)", control::kObjectGroup, kColumnLeft, 204, kColumnRight, 424));
  constexpr int kLeft = 962;
  constexpr int kWidth = 52;
  controls.push_back(At(control::kLoadObject, ControlKind::kButton, "Load", kLeft, 217, kWidth, 22));
  controls.push_back(At(control::kEraser, ControlKind::kPushCheck, "Eraser", kLeft, 243, kWidth, 22));
  controls.push_back(At(control::kClearSlot, ControlKind::kButton, "Clear", kLeft, 269, kWidth, 22));
  controls.push_back(At(control::kEmptySlot, ControlKind::kButton, "Empty", kLeft, 295, kWidth, 22));
}

void AddLimits(std::vector<Control>& controls) {
  constexpr std::array<std::string_view, 7> kLabels = {"파기", "돌", "진흙", "음식", "오물", "일방", "지뢰"};
  controls.push_back(Group("사용 한도 설정(횟수)", 0, kColumnLeft, 428, kColumnRight, 532));
  for (int i = 0; i < 7; ++i) {
    const int left = kColumnLeft + kInset + 68 * (i % 3);
    const int top = 446 + 26 * (i / 3);
    controls.push_back(At(0, ControlKind::kLabel, kLabels[static_cast<size_t>(i)], left, top, 30, 22));
    controls.push_back(At(control::kFirstLimit + i, ControlKind::kDigitsEdit, "", left + 30, top, 34, 22));
  }
  controls.push_back(At(0, ControlKind::kLabel, "(0~100)", kColumnLeft + kInset + 72, 498, 60, 22));
  controls.push_back(
      At(control::kAssignLimits, ControlKind::kButton, "Assign", kColumnLeft + kInset + 140, 498, 56, 22));
}

void AddPoint(std::vector<Control>& controls, std::string_view caption, int left, int x_id, int assign_id) {
  controls.push_back(Group(caption, 0, left, 536, left + 104, 640));
  controls.push_back(At(0, ControlKind::kLabel, "X", left + kInset, 554, 14, 22));
  controls.push_back(At(x_id, ControlKind::kDigitsEdit, "", left + kInset + 16, 554, 72, 22));
  controls.push_back(At(0, ControlKind::kLabel, "Y", left + kInset, 580, 14, 22));
  controls.push_back(At(x_id + 1, ControlKind::kDigitsEdit, "", left + kInset + 16, 580, 72, 22));
  controls.push_back(At(assign_id, ControlKind::kButton, "Assign", left + kInset, 608, 88, 22));
}

// The colour legend beside the ten rows of slot buttons, drawn with an 8-pixel pen.
std::vector<plat::OutlineSquare> Legend() {
  constexpr std::array<uint32_t, 10> kRowColors = {0xFFFFFF, 0x000000, 0xFF5E5E, 0xA65EFF, 0x5E8FFF,
                                                   0x5EFFD7, 0x75FF5E, 0xF9FF5E, 0x001D98, 0x1C8500};
  std::vector<plat::OutlineSquare> squares;
  for (int i = 0; i < 10; ++i) {
    squares.push_back({{830, 222 + 20 * i, 838, 230 + 20 * i}, 0xFF000000 | kRowColors[static_cast<size_t>(i)], 8});
  }
  return squares;
}

}  // namespace

plat::DialogLayout MainDialogLayout() {
  plat::DialogLayout layout;
  layout.title = kCaption;
  layout.width = kClientWidth;
  layout.height = kClientHeight;
  layout.controls.push_back(At(0, ControlKind::kLabel, "View  (32 x 25)", kViewRect.left, 4, 200, 18));
  AddKinds(layout.controls);
  AddModes(layout.controls);
  AddObjects(layout.controls);
  AddLimits(layout.controls);
  AddPoint(layout.controls, "Start Point", kColumnLeft, control::kStartX, control::kAssignStart);
  AddPoint(layout.controls, "End Point", kColumnRight - 104, control::kEndX, control::kAssignEnd);
  layout.menus = {{"파일(F)",
                   {{"새로 만들기(N)", control::kNew},
                    {"열기(O)", control::kOpen},
                    {"저장(S)", control::kSave},
                    {"닫기(C)", control::kClose},
                    {"끝내기(X)", control::kExit}}},
                  {"도움말(H)", {{"정보(A)...", control::kAbout}}}};
  layout.squares = Legend();
  return layout;
}

plat::DialogLayout NewMapDialogLayout() {
  plat::DialogLayout layout;
  layout.title = "VMZ 파일 새로 만들기~";
  layout.width = 220;
  layout.height = 132;
  layout.controls = {Group("New", 0, 8, 4, 212, 92),
                     At(0, ControlKind::kLabel, "Max X", 18, 24, 50, 22),
                     At(control::kNewWidth, ControlKind::kDigitsEdit, "", 72, 24, 60, 22),
                     At(0, ControlKind::kLabel, "Max Y", 18, 54, 50, 22),
                     At(control::kNewHeight, ControlKind::kDigitsEdit, "", 72, 54, 60, 22),
                     At(0, ControlKind::kLabel, "(10~100)", 140, 40, 66, 22),
                     At(control::kOk, ControlKind::kButton, "확인", 40, 100, 64, 24),
                     At(control::kCancel, ControlKind::kButton, "취소", 116, 100, 64, 24)};
  return layout;
}
