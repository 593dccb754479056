#include <gtest/gtest.h>

#include <vector>

#include "framework/audio/sound_manager.h"
#include "game/play/play_field_fixture.h"
#include "stagemap/cell_kind.h"

namespace playfield_test {
namespace {

using PlacementTest = PlayFieldTest;

TEST_F(PlacementTest, HeldLeftButtonPlacesOnEachCellItCrosses) {
  Load(PaperMap(20, 20));
  PressButton(kDigButton);

  Mouse(CellCentre(1, 1), true);
  Frame();
  Mouse(CellCentre(2, 1), true);
  Frame();
  Mouse(CellCentre(3, 1), true);
  Frame();
  Mouse(CellCentre(4, 1));
  Frame();
  Frame();

  EXPECT_EQ(KindOf(1, 1), CellKind::kEmpty);
  EXPECT_EQ(KindOf(2, 1), CellKind::kEmpty);
  EXPECT_EQ(KindOf(3, 1), CellKind::kEmpty);
  EXPECT_EQ(KindOf(4, 1), CellKind::kPaper);  // reached with the button up
  EXPECT_EQ(Remaining(CellKind::kEmpty), 7);
  EXPECT_EQ(sounds, (std::vector<int>{kSoundSetEmpty, kSoundSetEmpty, kSoundSetEmpty}));
}

TEST_F(PlacementTest, EachToolPlaysItsOwnSound) {
  struct ToolSound {
    IntPoint button;
    int sound;
  };
  const std::vector<ToolSound> cases = {
      {kFilthButton, kSoundSetTrash}, {kStoneButton, kSoundSetStone}, {kOneWayButton, kSoundSetPassing},
      {{482, 247}, kSoundSetMud},     {{561, 247}, kSoundSetMine},    {kFoodButton, kSoundSetFood},
  };
  Load(PaperMap(20, 20));
  int column = 1;
  for (const ToolSound& tool : cases) {
    PressButton(tool.button);
    sounds.clear();
    ClickAt(CellCentre(column++, 0));
    EXPECT_EQ(sounds, std::vector<int>{tool.sound}) << tool.button.x << ", " << tool.button.y;
  }
}

TEST_F(PlacementTest, NewControllerPlacesNothingBeforeAToolIsChosen) {
  Load(PaperMap(20, 20));
  // A tool chosen in an earlier stage is still the world's when the next stage's controller comes.
  PressButton(kStoneButton);
  controller.reset();
  MakeController();

  ClickAt(CellCentre(2, 0));
  EXPECT_EQ(KindOf(2, 0), CellKind::kEmpty);
  EXPECT_EQ(Remaining(CellKind::kStone), 10);
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(RenderController().empty());
}

TEST_F(PlacementTest, MarginsCentreASmallMap) {
  Load(PaperMap(10, 10));
  ASSERT_EQ(world.GetMarginX(), 5);
  PressButton(kDigButton);

  ClickAt(CellCentre(3, 4));
  EXPECT_EQ(KindOf(3, 4), CellKind::kEmpty);
  // Left of the map, in the margin.
  ClickAt({4 * StageWorld::kCellSize, CellCentre(3, 5).y});
  EXPECT_EQ(Remaining(CellKind::kEmpty), 9);
}

struct ScrolledCase {
  int pointer_x;
  int column;
  float preview_x;
};

TEST_F(PlacementTest, ScrollKeepsWholeCellsForThePointAndThePreview) {
  // The part of a cell the view is scrolled by is dropped: the cell a click changes is the one the preview
  // frames.
  const std::vector<ScrolledCase> cases = {{23, 2, -2.0f}, {24, 3, 22.0f}, {0, 2, -2.0f}, {47, 3, 22.0f}};
  for (const ScrolledCase& scrolled : cases) {
    Load(PaperMap(40, 40));
    ASSERT_TRUE(world.Scroll(-50.3f, 0.0f));
    PressButton(kDigButton);

    const IntPoint pointer{scrolled.pointer_x, 30};
    ClickAt(pointer);
    for (int column = 0; column < 6; ++column) {
      EXPECT_EQ(KindOf(column, 1), column == scrolled.column ? CellKind::kEmpty : CellKind::kPaper)
          << "pointer " << scrolled.pointer_x << ", column " << column;
    }
    const std::vector<plat::QuadCall> quads = RenderController();
    ASSERT_EQ(quads.size(), 2u);
    for (const plat::QuadCall& quad : quads) {
      EXPECT_EQ(quad.x, scrolled.preview_x) << "pointer " << scrolled.pointer_x;
      EXPECT_EQ(quad.y, 24.0f);
    }
  }
}

TEST_F(PlacementTest, PreviewIsTintedWhenTheChosenToolHasNoUsesLeft) {
  MapTextBuilder map = PaperMap(20, 20);
  map.maximums[ToolIndex(CellKind::kFood).value()] = 0;
  Load(map);
  const int food_tile = 10;

  PressButton(kFoodButton);
  std::vector<plat::QuadCall> quads = RenderController();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].texture_id, TextureId("image\\map.dds"));
  EXPECT_EQ(quads[0].source.left, food_tile * 24);
  EXPECT_EQ(quads[0].source.top, 0);
  EXPECT_EQ(quads[0].argb, 0xB4FF8080u);
  EXPECT_EQ(quads[1].texture_id, TextureId("image\\cur.dds"));
  EXPECT_EQ(quads[1].source.right, 24);
  EXPECT_EQ(quads[1].argb, 0xFFFFFFFFu);

  // A food placement is refused; the stone preview shows untinted.
  ClickAt(CellCentre(2, 0));
  EXPECT_EQ(KindOf(2, 0), CellKind::kEmpty);
  PressButton(kStoneButton);
  quads = RenderController();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].source.left, 7 * 24);
  EXPECT_EQ(quads[0].argb, 0xE6FFFFFFu);
}

}  // namespace
}  // namespace playfield_test
