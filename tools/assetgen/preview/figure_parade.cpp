/*
 * Assembles character figures from parts cut out of the painted sheets and lays them out as a
 * parade. A kind lists six part ids. CutOf maps each id to a sheet and a cell rectangle.
 * DrawFigure draws the parts in a fixed back-to-front order, using the pivots and swing signs that
 * PoseOf gives for each direction. DrawPart maps every target pixel back into the cut and samples
 * it with bilinear, alpha-weighted Sample. RenderFigureParade gives each kind a row of eight: the
 * four directions swung by +10 degrees, then by −10.
 */
#include "tools/assetgen/preview/figure_parade.h"

#include <array>
#include <cmath>

#include "tools/assetgen/characters/character_sheets.h"
#include "tools/assetgen/paint/geometry.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

struct Kind {
  std::array<int, 6> parts;  // part ids of parts 1 to 6
};

// Ids from 31 up take part 1 from the head sheet instead; table entries 2, 3, 6, 7 and 8 use them.
constexpr Kind kKinds[] = {
    {{1, 2, 3, 4, 5, 6}},       {{7, 8, 9, 10, 11, 12}},    {{32, 2, 3, 4, 5, 6}}, {{31, 2, 3, 4, 5, 6}},
    {{25, 26, 27, 28, 29, 30}}, {{19, 20, 21, 22, 23, 24}}, {{33, 2, 3, 4, 5, 6}}, {{34, 20, 21, 22, 23, 24}},
    {{35, 26, 27, 28, 29, 30}}, {{13, 14, 15, 16, 17, 18}},
};

// Parallel to kSheets by group = (id − 1) / 6: ids 1 to 6 use the first sheet, 7 to 12 the second,
// and so on up to 25 to 30.
constexpr const char* kSheetNames[] = {"Character_Data.dds", "Character_Data_lady.dds", "Character_Soda.dds",
                                       "Character_Data_Elite.dds", "Character_Data_Funeral.dds"};
constexpr CharacterSheet kSheets[] = {CharacterSheet::kData, CharacterSheet::kLady, CharacterSheet::kSoda,
                                      CharacterSheet::kElite, CharacterSheet::kFuneral};
// Maps part index to sheet column: parts 3 and 4 sit in columns 4 and 5, parts 5 and 6 in columns
// 2 and 3.
constexpr int kPartColumns[6] = {0, 1, 4, 5, 2, 3};

struct Cut {
  const Canvas* sheet = nullptr;
  Box rect;
};

Cut CutOf(const PictureLookup& pictures, int part_id, int frame) {
  // Head cells use the frame as the column and id − 31 as the row: id 33 in frame 2 is column 2,
  // row 2.
  if (part_id >= 31) {
    return {pictures("Character_Data_Head.dds"),
            Box::At(float(frame * kHeadCellWidth), float((part_id - 31) * kHeadCellHeight), kHeadCellWidth,
                    kHeadCellHeight)};
  }
  // id 20 gives group 3 and index 1, so the cut is column 1 of the fourth sheet, in the frame's
  // row.
  const int group = (part_id - 1) / 6, index = (part_id - 1) % 6;
  const SheetLayout layout = LayoutOf(kSheets[group]);
  return {pictures(kSheetNames[group]),
          Box::At(float(kPartColumns[index] * layout.cell_width), float(frame * layout.cell_height),
                  float(layout.cell_width), float(layout.cell_height))};
}

// Bilinear between pixel centres, hence the 0.5 shift. Texels outside rect are skipped so
// neighbouring cells do not bleed in. Colours are weighted by alpha and divided back, so
// transparent texels do not darken edges. At (10.5, 4.5), fx and fy are 0 and only texel (10, 4)
// counts.
Color Sample(const Canvas& sheet, const Box& rect, Vec2 at) {
  const float x = at.x - 0.5f, y = at.y - 0.5f;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  Color sum{};
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      const int sx = x0 + dx, sy = y0 + dy;
      if (sx < rect.left || sy < rect.top || sx >= rect.right || sy >= rect.bottom) continue;
      const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
      const Color c = sheet.Get(sx, sy);
      sum = {sum.r + c.r * c.a * weight, sum.g + c.g * c.a * weight, sum.b + c.b * c.a * weight, sum.a + c.a * weight};
    }
  }
  if (sum.a <= 0) return {};
  return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a};
}

// Draws a cut scaled by s with its centre at position + s, turned by the angle (degrees) about position + pivot.
void DrawPart(Canvas& target, const Cut& cut, Vec2 position, Vec2 pivot, float degrees, float s) {
  if (cut.sheet == nullptr) return;
  const Vec2 centre = position + Vec2{s, s};
  const Vec2 origin{centre.x - cut.rect.Width() * s / 2, centre.y - cut.rect.Height() * s / 2};
  const Vec2 turn_about = position + pivot;
  const float angle = Radians(degrees);
  // The cut's diagonal times the scale bounds the turned cut in every direction, so the scan
  // square covers any angle.
  const float reach = Length({cut.rect.Width(), cut.rect.Height()}) * s;
  for (int y = static_cast<int>(centre.y - reach); y < centre.y + reach; ++y) {
    for (int x = static_cast<int>(centre.x - reach); x < centre.x + reach; ++x) {
      // Each target pixel centre is turned back about the pivot, then scaled into cell coordinates
      // before sampling.
      const Vec2 unturned = Rotate({x + 0.5f, y + 0.5f}, -angle, turn_about);
      const Vec2 in_cell = (unturned - origin) * (1 / s);
      const Color colour = Sample(*cut.sheet, cut.rect, {cut.rect.left + in_cell.x, cut.rect.top + in_cell.y});
      target.Blend(x, y, colour);
    }
  }
}

// The game's walking poses: frame, pivots of parts 3 to 6 (times the scale, except where marked) and the
// rotation signs of parts 3 to 6.
struct Pose {
  int frame;
  std::array<Vec2, 4> pivots;
  std::array<float, 4> signs;
};

Pose PoseOf(int direction, float s) {
  // The direction picks the sheet row and the pivots; the signs make limbs turn opposite ways, as
  // direction 1 turns part 6 by −swing.
  switch (direction) {
    case 0:
      return {0, {{{-50 * s, 15 * s}, {50 * s, 15 * s}, {-2 * s, 45 * s}, {-2 * s, 45 * s}}}, {1, 1, 1, 1}};
    case 1:
      return {1, {{{-50 * s, 0}, {50 * s, 0}, {10 * s, 50 * s}, {10 * s, 50 * s}}}, {1, 1, 1, -1}};
    case 2:
      return {2, {{{-s, 0}, {s, 0}, {-10 * s, 50 * s}, {0, 50 * s}}}, {1, -1, -1, 1}};
    default:
      return {3, {{{s, 0}, {-s, 0}, {10 * s, 50 * s}, {10, 50 * s}}}, {-1, 1, 1, -1}};
  }
}

}  // namespace

void DrawFigure(Canvas& target, const PictureLookup& pictures, int kind_index, int direction, float swing, Vec2 at,
                float s) {
  const Kind& kind = kKinds[kind_index];
  const Pose pose = PoseOf(direction, s);
  // Part 5 is drawn first and part 1 last, so part 1 ends up on top.
  constexpr int kOrder[6] = {5, 6, 3, 2, 4, 1};
  for (int part : kOrder) {
    const Cut cut = CutOf(pictures, kind.parts[part - 1], pose.frame);
    if (part == 1) {
      // Part 1 turns by half the swing about (−1, −1); part 2 is never turned.
      DrawPart(target, cut, at, {-1, -1}, swing / 2, s);
    } else if (part == 2) {
      DrawPart(target, cut, at, {-1, -1}, 0, s);
    } else {
      DrawPart(target, cut, at, pose.pivots[part - 3], swing * pose.signs[part - 3], s);
    }
  }
}

Canvas RenderFigureParade(const PictureLookup& pictures, float scale) {
  // Scale 1 gives 128 by 208 cells and a 1024 by 2080 parade; scale 0.35 gives 50 by 78 cells and
  // 400 by 780.
  const float cell_width = 120 * scale + 8, cell_height = 200 * scale + 8;
  constexpr int kColumns = 8;
  constexpr int kRows = sizeof(kKinds) / sizeof(kKinds[0]);
  Canvas parade(static_cast<int>(cell_width * kColumns), static_cast<int>(cell_height * kRows));
  parade.Fill(palette::kTunnel.mid);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Columns 0 to 3 swing +10 and columns 4 to 7 swing −10; column % 4 is the direction.
      const float swing = column < 4 ? 10.0f : -10.0f;
      const Vec2 at{(column + 0.5f) * cell_width, (row + 0.5f) * cell_height};
      DrawFigure(parade, pictures, row, column % 4, swing, at, scale);
    }
  }
  return parade;
}

}  // namespace assetgen
