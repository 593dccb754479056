#include <gtest/gtest.h>

#include <vector>

#include "framework/audio/sound_manager.h"
#include "game/play/play_field_fixture.h"
#include "stagemap/cell_kind.h"

namespace playfield_test {
namespace {

class ToolPanelTest : public PlayFieldTest {
 protected:
  void SetUp() override { Load(PaperMap(20, 20)); }
};

struct ButtonCase {
  IntPoint point;
  int code;
  CellKind kind;
};

TEST_F(ToolPanelTest, EachButtonChoosesItsToolAndPlacesNothing) {
  const std::vector<ButtonCase> cases = {
      {{482, 175}, 2, CellKind::kEmpty}, {{561 + 76, 175 + 23}, 11, CellKind::kFilth},
      {{482, 211}, 7, CellKind::kStone}, {{561, 211}, 13, CellKind::kOneWay},
      {{558, 247}, 8, CellKind::kMud},   {{561, 270}, 14, CellKind::kMine},
      {{482, 283}, 10, CellKind::kFood},
  };
  for (const ButtonCase& button : cases) {
    PressButton(button.point);
    EXPECT_EQ(controller->GetToolCode(), button.code) << button.point.x << ", " << button.point.y;
    EXPECT_EQ(world.GetSelectedKind(), button.kind) << button.point.x << ", " << button.point.y;
  }
  // The buttons lie beyond the field: choosing took no use and made no sound.
  for (CellKind tool : kToolKinds) EXPECT_EQ(Remaining(tool), 10);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ToolPanelTest, PointsBesideTheButtonsChooseNothing) {
  PressButton(kStoneButton);
  // Right and bottom edges lie outside; the gap between the columns and the rows belongs to no button.
  for (IntPoint beside : {IntPoint{559, 175}, IntPoint{482, 199}, IntPoint{481, 175}, IntPoint{638, 175},
                          IntPoint{482, 307}, IntPoint{561, 283}}) {
    PressButton(beside);
    EXPECT_EQ(controller->GetToolCode(), 7) << beside.x << ", " << beside.y;
  }
}

TEST_F(ToolPanelTest, OneWayButtonTurnsTheDirectionOnEachPress) {
  PressButton(kDigButton);
  std::vector<int> codes;
  for (int press = 0; press < 5; ++press) {
    PressButton(kOneWayButton);
    codes.push_back(controller->GetToolCode());
  }
  EXPECT_EQ(codes, (std::vector<int>{13, 33, 53, 73, 13}));

  // The passage placed takes the chosen direction.
  PressButton(kOneWayButton);
  ClickAt(CellCentre(3, 0));
  EXPECT_EQ(KindOf(3, 0), CellKind::kOneWay);
  EXPECT_EQ(TileOf(3, 0), 33);
  EXPECT_EQ(sounds, (std::vector<int>{kSoundSetPassing}));
}

TEST_F(ToolPanelTest, HeldButtonRepeatsEveryFifthOfASecond) {
  PressButton(kDigButton);
  Mouse(kOneWayButton, true);
  std::vector<int> codes;
  for (int frame = 0; frame < 8; ++frame) {
    Frame(100);
    codes.push_back(controller->GetToolCode());
  }
  // The first frame only brings the press; then every second 100 ms frame takes it again.
  EXPECT_EQ(codes, (std::vector<int>{2, 13, 13, 33, 33, 53, 53, 73}));
}

}  // namespace
}  // namespace playfield_test
