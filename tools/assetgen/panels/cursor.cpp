/*
 * Paints the mouse cursor sheet as a grid of 32-pixel cells, eight rows by four columns. Every
 * cell holds the arrow pointer. From row 1 on, each cell also holds a small tool icon with a gold
 * glow near its lower right. The column picks a pulse strength from kPulse that scales both glows,
 * so a row brightens step by step across its four frames. The one-pixel border of every cell is
 * cleared only after all cells are drawn, so that clearing must stay after the drawing loop.
 */
#include "tools/assetgen/panels/cursor.h"

#include "tools/assetgen/field/icons.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

constexpr int kCell = 32, kFrames = 4, kRows = 8;
constexpr float kPulse[kFrames] = {0, 0.3f, 0.6f, 0.9f};  // frames 0 and 3 are the extremes

// Row 0 and any row outside 1 to 7 fall to the default and draw nothing, which is how the first
// row stays the plain pointer.
void DrawToolIcon(Canvas& canvas, int row, const IconFrame& frame) {
  switch (row) {
    case 1:
      DrawShovel(canvas, frame);
      return;
    case 2:
      DrawBoulder(canvas, frame);
      return;
    case 3:
      DrawFilth(canvas, frame);
      return;
    case 4:
      DrawApple(canvas, frame);
      return;
    case 5:
      DrawMine(canvas, frame);
      return;
    case 6:
      DrawOneWay(canvas, frame, Direction::kUp);
      return;
    case 7:
      DrawMud(canvas, frame);
      return;
    default:
      return;
  }
}

void DrawPointer(Canvas& canvas, Vec2 origin, float pulse) {
  auto at = [&](float x, float y) { return origin + Vec2{x, y}; };
  // Points are cell pixels from origin. The tip at (1.5, 1.5) keeps the arrow just inside the
  // cleared one-pixel rim.
  const Shape arrow = Polygon(
      {at(1.5f, 1.5f), at(1.5f, 19), at(6, 14.5f), at(9.5f, 22), at(12.5f, 20.5f), at(9, 13.5f), at(15, 13.5f)});
  // Glow alpha is 0.45 times the pulse: 0 in frame 0, 0.405 in frame 3.
  Glow(canvas, arrow, palette::kGold.light.WithAlpha(0.45f * pulse), 3.5f);
  Paint(canvas, arrow, Look{palette::kLight, palette::kInk, 1.5f, 0.8f, 2});
}

}  // namespace

Canvas MakeCursorSheet() {
  Canvas canvas(kCell * kFrames, kCell * kRows);
  for (int row = 0; row < kRows; ++row) {
    for (int frame = 0; frame < kFrames; ++frame) {
      const Vec2 origin{float(frame * kCell), float(row * kCell)};
      const float pulse = kPulse[frame];
      if (row > 0) {
        const Vec2 icon_centre = origin + Vec2{22, 22};
        // Icon glow alpha is 0.25 + 0.5 × pulse, from 0.25 in frame 0 to 0.7 in frame 3, so unlike
        // the pointer's glow it never fades out.
        Glow(canvas, Circle(icon_centre, 5), palette::kGold.light.WithAlpha(0.25f + 0.5f * pulse), 5);
        IconFrame icon{icon_centre, 0.55f};
        icon.ground_shadow = false;
        DrawToolIcon(canvas, row, icon);
      }
      // The pointer is drawn after the icon, so it stays on top where they overlap.
      DrawPointer(canvas, origin, pulse);
    }
  }
  // A frame drawn between pixels samples one pixel beyond its cell: every cell keeps a transparent rim, so
  // that neither the neighbouring frame's pointer nor its glow shows as a line beside the cursor.
  for (int row = 0; row < kRows; ++row) {
    for (int frame = 0; frame < kFrames; ++frame) {
      const int x = frame * kCell, y = row * kCell;
      // For frame 1, row 2, this clears x 32 to 63 on rows 64 and 95, then columns 32 and 63 from
      // y 64 to 95.
      canvas.Clear(x, y, kCell, 1);
      canvas.Clear(x, y + kCell - 1, kCell, 1);
      canvas.Clear(x, y, 1, kCell);
      canvas.Clear(x + kCell - 1, y, 1, kCell);
    }
  }
  return canvas;
}

}  // namespace assetgen
