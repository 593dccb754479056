#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "framework/graphics/graphics_device.h"
#include "framework/graphics/texture_manager.h"
#include "game/field/world_fixture.h"
#include "platform/trace.h"
#include "support/map_text_builder.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

// What one drawn piece shows and where, in the terms of the atlas it came from.
struct Piece {
  int texture = 0;
  int tile = 0;  // of a 20-tile atlas row
  float x = 0;
  float y = 0;
  uint32_t argb = 0;
  bool operator==(const Piece&) const = default;
};

void PrintTo(const Piece& piece, std::ostream* out) {
  *out << "texture " << piece.texture << " tile " << piece.tile << " at (" << piece.x << ", " << piece.y << ") argb "
       << std::hex << piece.argb << std::dec;
}

// A loaded world with a started graphics device and texture manager over the recording renderer.
class WorldDrawing : public WorldFixture {
 protected:
  WorldDrawing() {
    folder.WriteImage("image/map.dds", 480, 240);
    folder.WriteImage("image/rock.dds", 240, 240);
    graphics.Init(false);
    timer.Init();
  }

  // The texture the world draws the map's image with.
  int TextureId(std::string_view name) {
    const int index = textures.GetOrLoad(name, TextureLifetime::kMap);
    return static_cast<const plat::FakeTexture*>(textures.GetTexture(index))->Id();
  }
  int Atlas() { return TextureId("image\\map.dds"); }
  int Rock() { return TextureId("image\\rock.dds"); }

  // One Render, as pieces read with `columns` tiles to an atlas row.
  std::vector<Piece> Draw(int columns = 20) {
    window.Log().calls.clear();
    world.Render();
    std::vector<Piece> pieces;
    for (const plat::QuadCall& quad : window.Log().Quads()) {
      EXPECT_EQ(quad.source.Width(), 24);
      EXPECT_EQ(quad.source.Height(), 24);
      const int tile = quad.source.top / 24 * columns + quad.source.left / 24;
      pieces.push_back({quad.texture_id, tile, quad.x, quad.y, quad.argb});
    }
    return pieces;
  }

  // The frame step as the game runs it: the clock moves, the timer ticks, the world takes the delta.
  void Step(uint32_t milliseconds) {
    clock.Advance(milliseconds);
    timer.Tick();
    world.FrameMove();
  }

  plat::CapturedTrace trace;
  GraphicsDevice graphics{window, dialogs, GraphicsDevice::kGameClearColor};
  TextureManager textures{files, trace, clock};
};

TEST_F(WorldDrawing, ASmallMapIsCentredAndDrawnGroundObjectsThenMarkers) {
  MapTextBuilder level;
  level.ground = {"S.", "FM"};
  level.start = {1, 0};
  level.end = {0, 1};
  level.object_cells = {{1, 1}, {0, 0}};
  ASSERT_TRUE(LoadText(level.Build()));

  // A 2 by 2 map has margins of 9 cells: it lies from pixel 216 to 264.
  const int atlas = Atlas();
  const int rock = Rock();
  const std::vector<Piece> expected = {
      {atlas, 7, 216, 216, kWhite},  {atlas, 2, 240, 216, kWhite},  // ground, rows first
      {atlas, 10, 216, 240, kWhite}, {atlas, 8, 240, 240, kWhite},
      {rock, 0, 240, 240, kWhite},   {rock, 1, 216, 216, kWhite},   // the object's pieces, in file order
      {atlas, 3, 240, 216, kWhite},  {atlas, 4, 216, 240, kWhite},  // start, end
  };
  EXPECT_EQ(Draw(), expected);

  world.SetLoaded(false);
  EXPECT_TRUE(Draw().empty());
}

TEST_F(WorldDrawing, ATenByTenMapFillsTheMiddleOfTheField) {
  MapTextBuilder level;
  level.ground = EmptyGround(10, 10);
  ASSERT_TRUE(LoadText(level.Build()));

  const std::vector<Piece> pieces = Draw();
  ASSERT_EQ(pieces.size(), 102u);  // the window's cells beyond the map are skipped
  for (const Piece& piece : pieces) {
    EXPECT_GE(piece.x, 120);
    EXPECT_LT(piece.x, 360);
    EXPECT_GE(piece.y, 120);
    EXPECT_LT(piece.y, 360);
  }
  EXPECT_EQ(pieces[99], (Piece{Atlas(), 2, 336, 336, kWhite}));
}

TEST_F(WorldDrawing, EdgeCornersNeedBothNeighboursInTheMapAndUsed) {
  MapTextBuilder level;
  level.ground = {"PPP", "PPP", "PP."};
  level.start = {2, 2};
  level.end = {2, 2};
  // Base, north-east, south-east, north-west, south-west. The empty cell (2, 2) has no group: not used.
  level.edge_groups = {{{0, 0}, {46, 41, 42, 43, 44}}, {{1, 1}, {45, 41, 42, 43, 44}}, {{1, 2}, {0, 41, 42, 43, 44}}};
  ASSERT_TRUE(LoadText(level.Build()));

  const std::vector<Piece> pieces = Draw();
  ASSERT_EQ(pieces.size(), 9u + 8u + 2u);
  const std::vector<Piece> edges(pieces.begin() + 9, pieces.end() - 2);
  const auto at = [&](int tile, int column, int row) {
    return Piece{Atlas(), tile, (8 + column) * 24.0f, (8 + row) * 24.0f, kWhite};  // margins of 8 cells
  };
  const std::vector<Piece> expected = {
      at(42, 0, 0), at(46, 0, 0),                                            // the map's corner: south-east only
      at(41, 1, 1), at(43, 1, 1), at(42, 1, 1), at(44, 1, 1), at(45, 1, 1),  // every corner, then the base
      at(43, 1, 2),  // the bottom row, beside an unused cell: north-west only, and no base 0
  };
  EXPECT_EQ(edges, expected);
}

TEST_F(WorldDrawing, AGateIsTheGroundWithTheGateTileInItsPairColour) {
  MapTextBuilder level;
  level.ground = {"G.G"};
  level.start = {1, 0};
  level.end = {1, 0};
  level.gate_pairs = {{{0, 0}, {2, 0}}};
  ASSERT_TRUE(LoadText(level.Build()));
  const uint32_t colour = world.GetGates().At(0, 0).colour;
  ASSERT_NE(colour, kWhite);

  const std::vector<Piece> pieces = Draw();
  ASSERT_EQ(pieces.size(), 7u);
  const auto at = [&](int tile, int column, uint32_t argb) {
    return Piece{Atlas(), tile, (8 + column) * 24.0f, 9 * 24.0f, argb};
  };
  EXPECT_EQ(
      std::vector<Piece>(pieces.begin(), pieces.begin() + 5),
      (std::vector<Piece>{at(2, 0, kWhite), at(12, 0, colour), at(2, 1, kWhite), at(2, 2, kWhite), at(12, 2, colour)}));
}

// The columns of the ground pass, read back from where the pieces went.
std::vector<int> ColumnsDrawn(const std::vector<Piece>& pieces, float scroll_x) {
  std::vector<int> columns;
  for (const Piece& piece : pieces) {
    if (piece.y != pieces.front().y) break;  // the first row is enough
    columns.push_back(static_cast<int>(std::lround((piece.x - scroll_x) / 24)));
  }
  return columns;
}

std::vector<int> Span(int first, int last) {
  std::vector<int> span;
  for (int index = first; index <= last; ++index) span.push_back(index);
  return span;
}

TEST_F(WorldDrawing, TheScrollChoosesTheWindowOfCells) {
  struct Case {
    float scroll_x;
    int first;
    int last;
  };
  for (const Case& c : {Case{0, 0, 20}, Case{-24, 0, 20}, Case{-30, 0, 21}, Case{-48.5f, 2, 22}, Case{-470.5f, 19, 39},
                        Case{-480, 20, 39}}) {
    SCOPED_TRACE(c.scroll_x);
    MapTextBuilder level;
    level.ground = EmptyGround(40, 40);
    level.start = {39, 39};
    level.end = {39, 39};
    ASSERT_TRUE(LoadText(level.Build()));
    ASSERT_TRUE(world.Scroll(c.scroll_x, -10));

    const std::vector<Piece> pieces = Draw();
    EXPECT_EQ(ColumnsDrawn(pieces, c.scroll_x), Span(c.first, c.last));
    // Rows too: at -10 the first row starts 10 pixels above the field, rows 0 to 20 are drawn.
    EXPECT_EQ(pieces.size(), 21u * (c.last - c.first + 1) + 2u);
    EXPECT_EQ(pieces.front().x, std::ceil(c.first * 24 + c.scroll_x));
    EXPECT_EQ(pieces.front().y, -10);
  }
}

TEST_F(WorldDrawing, ObjectPiecesShowUpToOneCellBeyondTheField) {
  struct Case {
    float scroll_x;
    std::vector<int> pieces;  // those drawn, of the points at columns 0, 20, 21
  };
  for (const Case& c : {Case{0, {0, 1}}, Case{-23, {0, 1}}, Case{-24, {1, 2}}}) {
    SCOPED_TRACE(c.scroll_x);
    MapTextBuilder level;
    level.ground = EmptyGround(30, 20);
    level.object_cells = {{0, 3}, {20, 3}, {21, 3}};
    ASSERT_TRUE(LoadText(level.Build()));
    ASSERT_TRUE(world.Scroll(c.scroll_x, 0));

    std::vector<int> drawn;
    const int rock = Rock();
    for (const Piece& piece : Draw()) {
      if (piece.texture != rock) continue;
      drawn.push_back(piece.tile);
      EXPECT_EQ(piece.y, 3 * 24);
    }
    EXPECT_EQ(drawn, c.pieces);
  }
}

TEST_F(WorldDrawing, TheResultPanelHidesTheMiddleButNotObjectsOrMarkers) {
  MapTextBuilder level;
  level.ground = EmptyGround(20, 20);
  level.start = {10, 10};
  level.end = {11, 10};
  level.object_cells = {{9, 9}};
  ASSERT_TRUE(LoadText(level.Build()));
  world.SetHideCentre(true);

  const std::vector<Piece> pieces = Draw();
  ASSERT_EQ(pieces.size(), 400u - 14u * 14u + 1u + 2u);
  for (size_t i = 0; i + 3 < pieces.size(); ++i) {
    const bool in_middle =
        pieces[i].x >= 3 * 24 && pieces[i].x <= 16 * 24 && pieces[i].y >= 3 * 24 && pieces[i].y <= 16 * 24;
    EXPECT_FALSE(in_middle) << i;
  }
  EXPECT_EQ(pieces[pieces.size() - 3], (Piece{Rock(), 0, 9 * 24, 9 * 24, kWhite}));
  EXPECT_EQ(pieces[pieces.size() - 2], (Piece{Atlas(), 3, 10 * 24, 10 * 24, kWhite}));
}

TEST_F(WorldDrawing, AWormHoleTurnsThroughFivePicturesAFifthOfASecondApart) {
  MapTextBuilder level;
  level.ground = {"W"};
  ASSERT_TRUE(LoadText(level.Build()));
  const auto shown = [&] { return Draw().front().tile; };

  // Frames of 0.15 s: the picture changes on every second frame, 0.3 s after the last change.
  std::vector<int> tiles = {shown()};
  for (int frame = 0; frame < 10; ++frame) {
    Step(150);
    tiles.push_back(shown());
  }
  EXPECT_EQ(tiles, (std::vector<int>{9, 9, 29, 29, 49, 49, 69, 69, 89, 89, 9}));

  // Loading a level does not restart it.
  Step(150);
  Step(150);
  ASSERT_EQ(world.GetAnimationFrame(), 1);
  ASSERT_TRUE(LoadText(level.Build()));
  EXPECT_EQ(shown(), 29);

  // A picture holds for 0.2 s and changes in the first frame that ends later than that.
  struct Frame {
    uint32_t milliseconds;
    int tile;
  };
  for (const Frame frame : {Frame{199, 29}, Frame{2, 49}, Frame{199, 49}, Frame{2, 69}, Frame{201, 89}}) {
    Step(frame.milliseconds);
    EXPECT_EQ(shown(), frame.tile) << frame.milliseconds << " ms";
  }
}

}  // namespace
