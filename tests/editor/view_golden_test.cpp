#include <cstdint>
#include <vector>

#include "editor/editor_fixture.h"
#include "platform/frame_paths.h"
#include "platform/golden.h"
#include "platform/images/image.h"
#include "platform/sdl/render/sdl_renderer.h"

namespace {

using namespace control;

constexpr int kCell = 24;

// An atlas of 20 by 5 tiles, each filled with a colour of its own inside a dark border, so that every
// tile shows where it was drawn.
plat::Image TileAtlas() {
  plat::Image atlas{20 * kCell, 5 * kCell, plat::Pixels(static_cast<size_t>(20 * kCell * 5 * kCell))};
  for (int y = 0; y < atlas.height; ++y) {
    for (int x = 0; x < atlas.width; ++x) {
      const auto tile = static_cast<uint32_t>(y / kCell * 20 + x / kCell);
      const bool border = x % kCell == 0 || y % kCell == 0;
      const uint32_t fill = 0xFF000000 | ((tile * 53 % 256) << 16) | ((tile * 97 % 256) << 8) | (tile * 151 % 256);
      atlas.pixels[static_cast<size_t>(y * atlas.width + x)] = border ? 0xFF202020 : fill;
    }
  }
  return atlas;
}

// The cursor's cell frame: a white outline.
plat::Image CellFrame() {
  plat::Image frame{kCell, kCell, plat::Pixels(static_cast<size_t>(kCell * kCell))};
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const bool edge = x < 2 || y < 2 || x >= kCell - 2 || y >= kCell - 2;
      frame.pixels[static_cast<size_t>(y * kCell + x)] = edge ? 0xFFFFFFFF : 0;
    }
  }
  return frame;
}

class EditorViewGolden : public testing::TestWithParam<plat::sdl::PathKind> {};
INSTANTIATE_TEST_SUITE_P(Paths, EditorViewGolden, testing_support::kEachFramePath, testing_support::FramePathName);

// Gates tinted over empty ground, a waiting first end, a worm hole in its third frame, the view scrolled
// by 48 pixels (column 0 out of sight) and the cursor's half-transparent gate over its frame.
TEST_P(EditorViewGolden, TheViewShowsTheVisibleCellsTheirTintsAndTheCursor) {
  EditorHarness editor(
      [path = GetParam()] { return plat::sdl::SdlRenderer::InMemory(plat::sdl::kTextFontPath, 768, 600, path); },
      [](plat::TempFolder& folder) {
        folder.Write("map.dds", plat::EncodeDds(TileAtlas()));
        folder.Write("cur.dds", plat::EncodeDds(CellFrame()));
      });
  editor.NewMap("40", "30");
  editor.Click({362, kModeOneCell});
  editor.ClickView(5, 5);    // column 0, out of sight after the scroll
  editor.ClickView(29, 29);  // column 1, half of it in sight
  editor.Click({364});
  editor.ClickView(100, 130);  // a worm hole
  editor.Click({kKindGate});
  editor.ClickView(80, 60);
  editor.ClickView(200, 150);  // a pair
  editor.ClickView(300, 250);  // a first end, waiting
  editor.Send({.kind = plat::ShellEvent::Kind::kScroll,
               .bar = plat::ScrollBar::kHorizontal,
               .request = plat::ScrollRequest::kThumbTrack,
               .thumb = 50});
  editor.shell_.SetCursorPosition({400, 330});
  for (int frame = 0; frame < 3; ++frame) {
    editor.clock_.Advance(250);
    editor.app_->Frame();
  }
  auto* renderer = GetGraphics()->GetDevice();
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(testing_support::MatchesGolden(renderer->ReadFrame(), "editor_view", 2));
}

}  // namespace
