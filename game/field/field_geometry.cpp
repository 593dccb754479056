#include "game/field/field_geometry.h"

namespace {

constexpr int kCell = StageWorld::kCellSize;

}  // namespace

IntRect CellPieceRect(int index, int columns) {
  IntRect rect;
  rect.Set(index % columns * kCell, index / columns * kCell, kCell, kCell);
  return rect;
}

int CellRemainder(float v) { return static_cast<int>(v) % kCell; }

IntPoint ScreenCellCorner(IntPoint screen) { return {screen.x - screen.x % kCell, screen.y - screen.y % kCell}; }

plat::PointF FieldPoint(plat::PointF screen, plat::PointF scroll) {
  return {screen.x - scroll.x + static_cast<float>(CellRemainder(scroll.x)),
          screen.y - scroll.y + static_cast<float>(CellRemainder(scroll.y))};
}
