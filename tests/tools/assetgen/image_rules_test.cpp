// What the pictures must hold where the programs draw them over each other, share pixels between two cuts,
// scale and turn them, or tint them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "built_data.h"

namespace {

using assets_test::AlphaAt;
using assets_test::LightnessAt;
using assets_test::Picture;

// A rectangle in one named picture, with x and y as its top-left pixel. A width or height of zero
// or less makes an empty area, which every check passes.
struct Area {
  std::string file;
  int x, y, width, height;
};

// Calls check(x, y) for every pixel of the area.
template <typename Check>
void ForEachPixel(const Area& area, Check check) {
  // Rows run from area.y up to, but not including, area.y + height: an area at y 74 with height 16
  // covers rows 74 to 89.
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) check(x, y);
  }
}

// Counts the pixels that satisfy the predicate instead of stopping at the first one, so a failing
// expectation reports how many pixels broke the rule.
int CountIf(const Area& area, auto predicate) {
  int count = 0;
  ForEachPixel(area, [&](int x, int y) { count += predicate(x, y) ? 1 : 0; });
  return count;
}

// The map atlas holds 24-pixel tiles, 20 to a row, with codes counted left to right and then
// downward. Code 53 is column 13, row 2, which gives x 312 and y 48.
Area Tile(int code) { return {"map.dds", code % 20 * 24, code / 20 * 24, 24, 24}; }

// The border of `margin` pixels inside every cell of a grid.
std::vector<Area> CellBorders(const std::string& file, int width, int height, int columns, int rows, int margin) {
  // Each cell gets four strips: top, bottom, left and right, with the corners covered twice. For
  // 32-pixel cells with margin 1, the cell at column 1 has its left strip at x 32 and its right
  // strip at x 63.
  std::vector<Area> borders;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int x = column * width, y = row * height;
      borders.push_back({file, x, y, width, margin});
      borders.push_back({file, x, y + height - margin, width, margin});
      borders.push_back({file, x, y, margin, height});
      borders.push_back({file, x + width - margin, y, margin, height});
    }
  }
  return borders;
}

// Any pixel with nonzero alpha fails the check, and the message names the file and the rectangle
// so the offending cut can be found.
void ExpectTransparent(const Area& area) {
  const plat::Image& image = Picture(area.file);
  const int visible = CountIf(area, [&](int x, int y) { return AlphaAt(image, x, y) != 0; });
  EXPECT_EQ(visible, 0) << area.file << " area at " << area.x << "," << area.y << " " << area.width << "x"
                        << area.height;
}

void ExpectOpaque(const Area& area) {
  const plat::Image& image = Picture(area.file);
  // Alpha must be exactly 255, so a soft edge with alpha 254 counts as see-through.
  const int see_through = CountIf(area, [&](int x, int y) { return AlphaAt(image, x, y) != 255; });
  EXPECT_EQ(see_through, 0) << area.file << " area at " << area.x << "," << area.y;
}

TEST(ImageRules, PixelsThatTwoCutsShareOrThatOthersCoverStayTransparent) {
  // Each entry is a strip or block that another cut also uses, or that something else is drawn
  // over, so any ink there would show up in the wrong place.
  const std::vector<Area> areas = {
      {"text.dds", 272, 74, 2, 16},            // the failed banner's right edge is the glyph N's left edge
      {"TitleObject.dds", 529, 75, 1, 290},    // stage 1's highlighted frame and stage 4's frames
      {"TitleObject.dds", 265, 365, 265, 1},   // stage 1's highlighted frame and stage 3's frames
      {"mouse_cloud.dds", 89, 169, 1, 91},     // the third and fourth cloud
      {"TitleObject.dds", 186, 113, 64, 145},  // stage 4 stands inside stage 1's frames
      {"TitleObject.dds", 451, 113, 64, 145},
      {"TitleObject.dds", 130, 345, 107, 21},  // the picked map's top under stage 1's frames
      {"TitleObject.dds", 395, 345, 107, 21},
  };
  for (const Area& area : areas) ExpectTransparent(area);
}

TEST(ImageRules, GlyphInkStaysInTheMiddleOfItsCellSoNeighboursDoNotOverlap) {
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < (row == 0 ? 10 : 13); ++column) {
      // Glyph cells are 18 pixels square, starting at x 272. Row 0 holds 10 glyphs and the other
      // four rows hold 13 each. For column 2 of row 1, the empty strips are x 308 to 309 and x 324
      // to 325, over y 18 to 35.
      const int x = 272 + 18 * column, y = 18 * row;
      ExpectTransparent({"text.dds", x, y, 2, 18});
      ExpectTransparent({"text.dds", x + 16, y, 2, 18});
    }
  }
}

TEST(ImageRules, GroundTilesAndFullScreenPicturesAreOpaque) {
  for (int code : {2, 7, 8, 9, 10, 11, 13, 14, 15, 20, 21, 22, 23, 24, 27, 29, 33, 34, 49, 53, 69, 73, 89}) {
    ExpectOpaque(Tile(code));
  }
  ExpectOpaque({"inZorvworld.dds", 0, 0, 640, 480});
  ExpectOpaque({"ranking.dds", 0, 0, 640, 480});
  // Only the 336-pixel square starting at 72,72 of the result picture must be solid, and only a
  // 50-by-3 strip of the interface picture.
  ExpectOpaque({"result.dds", 72, 72, 336, 336});
  ExpectOpaque({"interface.dds", 96, 480, 50, 3});
}

// A desktop shows the icon as small as 16 pixels, on panels of any colour.
TEST(ImageRules, TheWindowIconIsSolidAndKeepsItsContrastAt16Pixels) {
  // The 4-pixel frame around the icon is left out, so only the inner 56-by-56 square has to be
  // solid.
  ExpectOpaque({"icon.dds", 4, 4, 56, 56});
  const plat::Image& icon = Picture("icon.dds");
  constexpr int kShown = 16;
  // The icon is averaged in block-by-block squares, which approximates how it looks drawn 16
  // pixels wide. A 64-pixel icon gives blocks of 4 pixels and a 16-by-16 grid of averages.
  const int block = icon.width / kShown;
  int darkest = 255;
  int lightest = 0;
  for (int y = 0; y < icon.height; y += block) {
    for (int x = 0; x < icon.width; x += block) {
      int sum = 0;
      ForEachPixel({"icon.dds", x, y, block, block}, [&](int px, int py) { sum += LightnessAt(icon, px, py); });
      // Integer division truncates each block's average. The darkest and lightest averages must
      // end up more than 128 apart.
      darkest = std::min(darkest, sum / (block * block));
      lightest = std::max(lightest, sum / (block * block));
    }
  }
  EXPECT_GT(lightest - darkest, 128) << "the picture blurs into one tone";
}

TEST(ImageRules, PicturesLaidOverOthersAreTransparentAroundTheirSubject) {
  ExpectTransparent({"cur.dds", 5, 5, 14, 14});
  ExpectTransparent({"interface.dds", 58, 0, 36, 480});  // the play field shows through, up to a thin border line
  for (int code : {3, 4, 12}) {
    const Area tile = Tile(code);
    // Tiles 3, 4 and 12 keep the 2-by-2 squares at their bottom-left and bottom-right corners
    // clear.
    ExpectTransparent({"map.dds", tile.x, tile.y + 22, 2, 2});
    ExpectTransparent({"map.dds", tile.x + 22, tile.y + 22, 2, 2});
  }
  for (int code = 40; code < 180; ++code) {
    // Among codes 40 to 179, a tile counts as an edge piece if it sits in the first five columns
    // of its atlas row, or if its code is 100 or more. Code 63 (column 3) counts and code 65
    // (column 5) does not. Each edge piece needs a clear 6-by-6 square at its centre, pixels 9 to
    // 14.
    const bool edge_piece = code % 20 < 5 || code >= 100;
    if (edge_piece) ExpectTransparent({"map.dds", Tile(code).x + 9, Tile(code).y + 9, 6, 6});
  }
  for (const char* board : {"Sighboard.dds", "Normalboard.dds"}) {
    ExpectTransparent({board, 0, 0, 8, 8});
    ExpectTransparent({board, 0, 124, 8, 4});
  }
}

TEST(ImageRules, ScaledAndTurnedCellsKeepATransparentMargin) {
  std::vector<Area> borders;
  // Each row describes a sheet of equal cells laid from the top-left corner, given as cell size,
  // grid size and the width of the border that must stay clear.
  const struct {
    const char* file;
    int width, height, columns, rows, margin;
  } grids[] = {
      {"Character_Data.dds", 89, 140, 6, 4, 2},
      {"Character_Data_lady.dds", 94, 117, 6, 4, 2},
      {"Character_Soda.dds", 100, 100, 6, 4, 2},
      {"Character_Data_Elite.dds", 102, 140, 6, 4, 2},
      {"Character_Data_Funeral.dds", 105, 190, 6, 4, 2},
      {"Character_Data_Head.dds", 118, 173, 4, 5, 2},
      {"Effect_Teleport.dds", 128, 102, 1, 4, 1},
      {"Effect_CreateEnemy.dds", 64, 64, 1, 1, 1},
      {"Effect_Land.dds", 64, 64, 1, 1, 1},
      {"zoomin.dds", 64, 64, 1, 1, 1},
      {"Effect_Light.dds", 100, 100, 1, 1, 1},
      {"mouse.dds", 32, 32, 4, 8, 1},
  };
  // Character_Data.dds, for instance, has 6 by 4 cells of 89 by 140 pixels, which covers 534 by
  // 560 pixels and gives 96 border strips to check.
  for (const auto& grid : grids) {
    for (const Area& border : CellBorders(grid.file, grid.width, grid.height, grid.columns, grid.rows, grid.margin)) {
      ExpectTransparent(border);
    }
  }
  for (const char* file : {"Effect_Gun.dds", "Effect_doong.dds", "Effect_Fire.dds", "Effect_Ice.dds", "Effect_Mine.dds",
                           "Mouse_Light.dds", "Effect_fink.dds", "Effect_Green.dds", "Effect_leaf.dds"}) {
    for (const Area& border : CellBorders(file, 32, 32, 1, 1, 1)) ExpectTransparent(border);
  }
}

TEST(ImageRules, TintedPicturesAreWhiteOrLightGrey) {
  const std::vector<Area> tinted = {
      {"mouse_cloud.dds", 0, 0, 342, 321}, {"Effect_doong.dds", 0, 0, 32, 32}, {"Effect_Land.dds", 0, 0, 64, 64}};
  for (const Area& area : tinted) {
    const plat::Image& image = Picture(area.file);
    // A pixel counts as dark when it is at least half opaque and its lightness is below 0x90. A
    // single dark pixel fails the picture.
    const int dark =
        CountIf(area, [&](int x, int y) { return AlphaAt(image, x, y) >= 128 && LightnessAt(image, x, y) < 0x90; });
    EXPECT_EQ(dark, 0) << area.file;
  }
  const plat::Image& atlas = Picture("map.dds");
  const Area gate = Tile(12);
  const int solid = CountIf(gate, [&](int x, int y) { return AlphaAt(atlas, x, y) >= 128; });
  const int light =
      CountIf(gate, [&](int x, int y) { return AlphaAt(atlas, x, y) >= 128 && LightnessAt(atlas, x, y) >= 0xB0; });
  EXPECT_GT(solid, 100);
  // Gate tile 12 needs more than 100 solid pixels, and more than half of them must be at lightness
  // 0xB0 or above. With 300 solid pixels, at least 151 must be light.
  EXPECT_GT(light * 2, solid) << "most of the gate must take the pair's tint";
}

TEST(ImageRules, TheEnemyIsLightEnoughForItsRedFlash) {
  const Area sheet{"Character_Soda.dds", 0, 0, 600, 400};
  const plat::Image& image = Picture(sheet.file);
  const int solid = CountIf(sheet, [&](int x, int y) { return AlphaAt(image, x, y) >= 128; });
  const int light =
      CountIf(sheet, [&](int x, int y) { return AlphaAt(image, x, y) >= 128 && LightnessAt(image, x, y) >= 0xA0; });
  ASSERT_GT(solid, 0);
  // The check light * 5 > solid * 3 requires a light share above three fifths: with 1000 solid
  // pixels, 601 light ones pass but 600 fail.
  EXPECT_GT(light * 5, solid * 3) << "at least three fifths of the creature must be light";
}

TEST(ImageRules, ThePointersTipIsTheTopLeftPixelOfEveryFrame) {
  const plat::Image& cursor = Picture("mouse.dds");
  for (int row = 0; row < 8; ++row) {
    for (int frame = 0; frame < 4; ++frame) {
      // Pixel 1,1 of each 32-pixel frame is checked rather than 0,0, because the margin test above
      // requires the 1-pixel border of mouse.dds to be transparent.
      EXPECT_GT(AlphaAt(cursor, frame * 32 + 1, row * 32 + 1), 128) << "row " << row << " frame " << frame;
    }
  }
}

}  // namespace
