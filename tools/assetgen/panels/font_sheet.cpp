#include "tools/assetgen/panels/font_sheet.h"

#include <cmath>
#include <string>

#include "tools/assetgen/paint/lettering.h"
#include "tools/assetgen/paint/palette.h"
#include "tools/assetgen/paint/shape.h"

namespace assetgen {

namespace {

constexpr int kSheetSize = 512;
constexpr int kGlyphLeft = 272, kCell = 18;
// The glyph's ink and outline stay within x 3 to 14 of its cell: the next glyph starts 12 pixels on.
constexpr float kInkLeft = 3, kInkWidth = 12;
constexpr int kGlyphSize = 13;
constexpr int kBaseline = 13;  // row of the baseline inside the cell

constexpr int kOversample = 4;                 // glyphs are drawn large, then reduced onto the pixel grid
constexpr float kMaxInkWidth = kInkWidth - 2;  // room left for the outline on each side
constexpr float kEmbolden = 1.0f;              // strokes thickened before reduction, in large pixels

// The mask reduced by whole-area averaging: every target pixel takes the mean of the source area it covers.
Canvas Reduced(const Canvas& mask, float left, float top, float step_x, float step_y, int width, int height) {
  Canvas reduced(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float x0 = left + x * step_x, y0 = top + y * step_y;
      float sum = 0;
      for (int sy = static_cast<int>(y0); sy < static_cast<int>(std::ceil(y0 + step_y)); ++sy) {
        const float wy = std::min(y0 + step_y, sy + 1.0f) - std::max(y0, float(sy));
        for (int sx = static_cast<int>(x0); sx < static_cast<int>(std::ceil(x0 + step_x)); ++sx) {
          const float wx = std::min(x0 + step_x, sx + 1.0f) - std::max(x0, float(sx));
          sum += mask.Get(sx, sy).a * wx * wy;
        }
      }
      reduced.Set(x, y, Color{1, 1, 1, SmoothStep(0.3f, 0.6f, sum / (step_x * step_y))});
    }
  }
  return reduced;
}

// One glyph as crisp pixel letters: drawn large, reduced onto the cell's grid with its baseline at
// kBaseline, squeezed where it is wider than the room, then outlined.
void PaintGlyph(Canvas& sheet, const TextRenderer& text, char character, int cell_x, int cell_y) {
  const int size = kGlyphSize * kOversample;
  const Canvas drawn = text.Mask(std::string(1, character), Face::kRounded, size);
  const Canvas grown = Dilated(drawn, kEmbolden);
  const int reach = (grown.Width() - drawn.Width()) / 2;
  const Canvas mask = grown.Cropped(reach, reach, drawn.Width(), drawn.Height());
  const Box ink = InkBox(mask);
  const float step_y = kOversample;
  const float step_x = std::max<float>(kOversample, ink.Width() / kMaxInkWidth);
  const int width = static_cast<int>(std::ceil(ink.Width() / step_x));
  // Rows from the cell's top: the source row that lands on cell row 0 keeps the baseline on kBaseline.
  const float top = text.Ascent(Face::kRounded, size) - kBaseline * step_y;
  const Canvas glyph = Reduced(mask, ink.left, top, step_x, step_y, width, kCell);
  const int x = cell_x + static_cast<int>(std::lround(kInkLeft + 1 + (kMaxInkWidth - width) / 2));
  const TextStyle style{Face::kRounded, size, palette::kWhite, palette::kGold.light, palette::kInk, 1};
  PaintMask(sheet, glyph, x, cell_y, style, float(cell_y + 2), float(cell_y + kBaseline));
}

void PaintGlyphs(Canvas& sheet, const TextRenderer& text) {
  for (int digit = 0; digit < 10; ++digit) PaintGlyph(sheet, text, char('0' + digit), kGlyphLeft + kCell * digit, 0);
  for (int letter = 0; letter < 26; ++letter) {
    const int x = kGlyphLeft + kCell * (letter % 13), row = letter / 13;
    PaintGlyph(sheet, text, char('a' + letter), x, kCell * (1 + row));
    PaintGlyph(sheet, text, char('A' + letter), x, kCell * (3 + row));
  }
}

void PaintSparkle(Canvas& sheet, Vec2 centre, float size) {
  Glow(sheet, Star(centre, 4, size, size * 0.3f), palette::kGold.light.WithAlpha(0.5f), size * 0.6f);
  Paint(sheet, Star(centre, 4, size, size * 0.3f), Look{palette::kGold, palette::kInk, 1.5f, 0.6f, 0});
}

// A banner word centred in its box, with thick outline and a drop shadow so it reads over any map.
void PaintBanner(Canvas& sheet, const TextRenderer& text, const std::string& word, const Box& box, int size,
                 Ramp ramp) {
  const TextStyle style{Face::kRounded, size, ramp.light, ramp.dark, palette::kInk, 3.5f, palette::kShadow, {2, 4}};
  Letter(sheet, text, word, box.Centre(), Align::kCentre, style);
}

}  // namespace

Canvas MakeTextSheet(const TextRenderer& text) {
  Canvas sheet(kSheetSize, kSheetSize);
  PaintGlyphs(sheet, text);
  const Box cleared = Box::At(0, 0, 256, 74);
  PaintBanner(sheet, text, "CLEAR!", cleared.Grown(-6), 50, palette::kGold);
  PaintSparkle(sheet, {22, 16}, 10);
  PaintSparkle(sheet, {236, 58}, 8);
  // The failed banner keeps clear of x 272: those columns belong to the glyph N as well.
  PaintBanner(sheet, text, "FAILED", Box::At(0, 74, 270, 74).Grown(-6), 50, palette::kRed);
  PaintBanner(sheet, text, "STAGE CLEAR!", Box::At(0, 294, 464, 88).Grown(-8), 54, palette::kGold);
  PaintSparkle(sheet, {24, 312}, 12);
  PaintSparkle(sheet, {442, 362}, 11);
  PaintSparkle(sheet, {420, 306}, 7);
  return sheet;
}

}  // namespace assetgen
