#include "game/field/field_geometry.h"

#include <cmath>

namespace {

constexpr int kCell = StageWorld::kCellSize;

// The start of the cell that holds v on a grid of cells that starts at `origin`.
int CellStart(int v, int origin) {
  const int offset = v - origin;
  const int into_cell = ((offset % kCell) + kCell) % kCell;
  return v - into_cell;
}

}  // namespace

IntRect CellPieceRect(int index, int columns) {
  IntRect rect;
  rect.Set(index % columns * kCell, index / columns * kCell, kCell, kCell);
  return rect;
}

IntPoint ScreenCellCorner(IntPoint screen) { return {screen.x - screen.x % kCell, screen.y - screen.y % kCell}; }

plat::PointF FieldPoint(plat::PointF screen, plat::PointF scroll) { return {screen.x - scroll.x, screen.y - scroll.y}; }

IntPoint PointedCellCorner(IntPoint screen, plat::PointF scroll) {
  return {CellStart(screen.x, static_cast<int>(std::ceil(scroll.x))),
          CellStart(screen.y, static_cast<int>(std::ceil(scroll.y)))};
}
