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
  plat::PointF scroll;
  IntPoint pointer;
  IntPoint cell;
  IntPoint preview;  // the screen corner at which the world draws that cell
};

TEST_F(PlacementTest, ClickAndPreviewTakeTheCellDrawnUnderThePointer) {
  // The world draws a cell at its map position plus the scroll, rounded up: scrolled by (-50.3, -30.6) the
  // cell (3, 2) covers the screen from (22, 18) to (45, 41), and scrolled by (-13.7, -61.2) the cell (1, 3)
  // covers (11, 11) to (34, 34).
  const std::vector<ScrolledCase> cases = {
      {{-50.3f, -30.6f}, {22, 18}, {3, 2}, {22, 18}},  // the first pixel
      {{-50.3f, -30.6f}, {29, 23}, {3, 2}, {22, 18}},  // top-left quarter
      {{-50.3f, -30.6f}, {40, 24}, {3, 2}, {22, 18}},  // top-right quarter
      {{-50.3f, -30.6f}, {25, 36}, {3, 2}, {22, 18}},  // bottom-left quarter
      {{-50.3f, -30.6f}, {44, 40}, {3, 2}, {22, 18}},  // bottom-right quarter
      {{-50.3f, -30.6f}, {45, 41}, {3, 2}, {22, 18}},  // the last pixel
      {{-50.3f, -30.6f}, {21, 17}, {2, 1}, {-2, -6}},  // just above and left of it
      {{-50.3f, -30.6f}, {46, 42}, {4, 3}, {46, 42}},  // just below and right of it
      {{-13.7f, -61.2f}, {12, 12}, {1, 3}, {11, 11}}, {{-13.7f, -61.2f}, {30, 14}, {1, 3}, {11, 11}},
      {{-13.7f, -61.2f}, {15, 31}, {1, 3}, {11, 11}}, {{-13.7f, -61.2f}, {33, 33}, {1, 3}, {11, 11}},
  };
  for (const ScrolledCase& scrolled : cases) {
    const testing::Message trace = testing::Message()
                                   << "scroll " << scrolled.scroll.x << ", " << scrolled.scroll.y << ", pointer "
                                   << scrolled.pointer.x << ", " << scrolled.pointer.y;
    SCOPED_TRACE(trace);
    Load(PaperMap(40, 40));
    ASSERT_TRUE(world.Scroll(scrolled.scroll.x, scrolled.scroll.y));
    PressButton(kDigButton);

    ClickAt(scrolled.pointer);
    for (int row = 0; row < 6; ++row) {
      for (int column = 0; column < 6; ++column) {
        const bool placed = IntPoint{column, row} == scrolled.cell;
        EXPECT_EQ(KindOf(column, row) == CellKind::kEmpty, placed || row == 0) << "cell " << column << ", " << row;
      }
    }
    const std::vector<plat::QuadCall> quads = RenderController();
    ASSERT_EQ(quads.size(), 2u);
    for (const plat::QuadCall& quad : quads) {
      EXPECT_EQ(quad.x, static_cast<float>(scrolled.preview.x));
      EXPECT_EQ(quad.y, static_cast<float>(scrolled.preview.y));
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
