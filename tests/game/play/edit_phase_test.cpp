#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/audio/music_player.h"
#include "framework/scene/input_device.h"
#include "game/overlay/mouse_cursor.h"
#include "game/play/play_field_fixture.h"
#include "platform/input.h"
#include "stagemap/cell_kind.h"

namespace playfield_test {
namespace {

class EditPhaseTest : public PlayFieldTest {
 protected:
  // The top of the mouse picture's sheet rectangle in the next frame: its row times 32.
  int CursorRowTop() {
    platform.window.Log().calls.clear();
    Frame();
    const int mouse = TextureId("image\\mouse.dds");
    for (const plat::QuadCall& quad : platform.window.Log().Quads()) {
      if (quad.texture_id == mouse) return quad.source.top;
    }
    ADD_FAILURE() << "no mouse picture drawn";
    return -1;
  }
};

TEST_F(EditPhaseTest, EnteringAgainStartsTheLevelAfresh) {
  Load(PaperMap(20, 20));
  PressButton(kDigButton);
  ClickAt(CellCentre(1, 1));
  ClickAt(CellCentre(2, 1));
  ASSERT_EQ(Remaining(CellKind::kEmpty), 8);

  // The run takes the input and Enter is still down when the level is entered again.
  HoldKeys({plat::key::kReturn});
  Frame();
  GetInput()->SetListener(nullptr);
  HoldKeys({});
  Frame();
  ASSERT_TRUE(controller->IsEnterDown());
  const size_t music_before = platform.music.Calls().size();

  EXPECT_TRUE(controller->EnterEditPhase());
  const std::vector<std::string> music(platform.music.Calls().begin() + static_cast<long>(music_before),
                                       platform.music.Calls().end());
  EXPECT_EQ(music, (std::vector<std::string>{"Stop " + std::to_string(kTrackPlayMode),
                                             "Play " + std::to_string(kTrackHelperMode)}));
  EXPECT_FALSE(controller->IsEnterDown());
  EXPECT_EQ(KindOf(1, 1), CellKind::kPaper);
  EXPECT_EQ(KindOf(2, 1), CellKind::kPaper);
  EXPECT_EQ(Remaining(CellKind::kEmpty), 10);

  // No undo steps are left to take back, and the input is the controller's again.
  Mouse({0, 479}, false, true);
  Frames(20);
  EXPECT_EQ(KindOf(1, 1), CellKind::kPaper);
  EXPECT_EQ(Remaining(CellKind::kEmpty), 10);
  HoldKeys({plat::key::kReturn});
  Frame();
  EXPECT_TRUE(controller->IsEnterDown());
}

TEST_F(EditPhaseTest, CursorShowsTheChosenToolOnlyWhileEditing) {
  Load(PaperMap(20, 20));
  PressButton(kStoneButton);
  EXPECT_EQ(CursorRowTop(), MouseCursor::PictureRow(7) * 32);
  PressButton(kOneWayButton);
  EXPECT_EQ(CursorRowTop(), MouseCursor::PictureRow(13) * 32);

  controller->SetEditing(false);
  EXPECT_EQ(CursorRowTop(), 0);
  controller->SetEditing(true);
  controller.reset();
  EXPECT_EQ(CursorRowTop(), 0);
}

TEST_F(EditPhaseTest, ControllerGoingAfterItsSuccessorLeavesTheSuccessorInPlace) {
  Load(PaperMap(20, 20));
  PressButton(kStoneButton);
  // A scene switch makes the next controller before the old one's memory goes.
  auto old = std::move(controller);
  MakeController();
  old.reset();

  EXPECT_EQ(GetPlayField(), controller.get());
  PressButton(kDigButton);
  EXPECT_EQ(CursorRowTop(), MouseCursor::PictureRow(2) * 32);
  controller.reset();
  EXPECT_EQ(GetPlayField(), nullptr);
}

}  // namespace
}  // namespace playfield_test
