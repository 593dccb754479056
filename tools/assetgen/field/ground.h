#pragma once

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/geometry.h"

// The two ground materials of the play field. Both repeat every cell, so any arrangement of their tiles
// (and the edge pieces that paint tunnel floor into paper cells) joins without a seam.
namespace assetgen {

constexpr int kTileSize = 24;

// The tunnel floor at a point of a cell (cell coordinates 0 to 24).
Color FloorAt(Vec2 local);
// Diggable paper, one of five variants, at a point of a cell.
Color PaperAt(Vec2 local, int variant);

void PaintFloor(Canvas& canvas, int left, int top);
void PaintPaper(Canvas& canvas, int left, int top, int variant);

}  // namespace assetgen
