#include "game/field/field_geometry.h"
#include "game/field/stage_world.h"
#include "stagemap/cell_kind.h"

// The world's drawing: every frame draws all that the scroll shows again, one sprite draw per piece.

namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr int kObjectColumns = 10;  // pieces in a row of an object's image
constexpr int kWindowCells = 21;    // cells of a row or column the window takes beyond its first
// While the result panel shows, the map's cells from 3 to 16 on both axes stay undrawn.
constexpr int kHiddenFirst = 3;
constexpr int kHiddenLast = 16;

constexpr float kCell = StageWorld::kCellSize;

// The cells of one axis that the scroll may show: from `first` while the index is below `end`. The first
// one only starts to move once the view has passed a whole cell, then by one more than the cells passed.
struct CellSpan {
  int first = 0;
  float end = 0;
};

CellSpan VisibleSpan(float scroll) {
  const float passed = -scroll > kCell ? (-scroll - kCell) / kCell : 0.0f;
  const int whole = static_cast<int>(passed);
  return {whole + (whole != 0 ? 1 : 0), passed + kWindowCells};
}

// Whether an object piece at a scrolled offset of `pixels` from the map's origin lies on the field or within
// a cell of it.
bool ObjectPieceShown(float pixels) {
  const float cells = pixels / kCell;
  return -1.0f < cells && cells <= StageWorld::kFieldSize / kCell;
}

bool InHiddenMiddle(int index) { return index >= kHiddenFirst && index <= kHiddenLast; }

}  // namespace

template <typename DrawAt>
void StageWorld::ForEachShownCell(DrawAt draw) {
  const CellSpan columns = VisibleSpan(scroll_.x);
  const CellSpan rows = VisibleSpan(scroll_.y);
  for (int row = rows.first; row < rows.end && row < kLayerSide; ++row) {
    for (int column = columns.first; column < columns.end && column < kLayerSide; ++column) {
      if (hide_centre_ && InHiddenMiddle(row) && InHiddenMiddle(column)) continue;
      draw(column, row);
    }
  }
}

void StageWorld::Render() {
  if (!loaded_) return;
  SetTexture(map_.lower_atlas, TextureLifetime::kMap);
  ForEachShownCell([this](int column, int row) { DrawGround(column, row); });
  ForEachShownCell([this](int column, int row) { DrawEdges(column, row); });
  DrawObjects();

  color_ = kOpaqueWhite;
  SetTexture(map_.lower_atlas, TextureLifetime::kMap);
  DrawCell(kStartMarkerTile, map_.start.x, map_.start.y);
  DrawCell(kEndMarkerTile, map_.end.x, map_.end.y);
}

void StageWorld::DrawCell(int tile, int column, int row) {
  source_rect_ = CellPieceRect(tile, kAtlasColumns);
  position_ = {(margin_x_ + column) * kCell + scroll_.x, (margin_y_ + row) * kCell + scroll_.y, 0.0f};
  Sprite::Render();
}

void StageWorld::DrawGround(int column, int row) {
  const LowerShellCell& cell = map_.lower.At(column, row);
  switch (cell.kind) {
    case CellKind::kNone:
      return;
    case CellKind::kGate: {
      const GateCell& gate = map_.gates.At(column, row);
      DrawCell(kEmptyTile, column, row);
      color_ = gate.colour;
      DrawCell(gate.tile, column, row);
      color_ = kOpaqueWhite;
      return;
    }
    case CellKind::kWormHole:
      DrawCell(cell.tile + kAtlasColumns * animation_frame_, column, row);
      return;
    default:
      DrawCell(cell.tile, column, row);
  }
}

void StageWorld::DrawEdges(int column, int row) {
  if (!map_.Contains(column, row)) return;
  const SizzleCell& edge = map_.edges.At(column, row);
  if (!edge.used) return;
  const auto used = [this](int c, int r) { return map_.edges.At(c, r).used; };
  const bool east = column < map_.width - 1 && used(column + 1, row);
  const bool west = column > 0 && used(column - 1, row);
  const bool north = row > 0 && used(column, row - 1);
  const bool south = row < map_.height - 1 && used(column, row + 1);

  if (edge.north_east != -1 && north && east) DrawCell(edge.north_east, column, row);
  if (edge.north_west != -1 && north && west) DrawCell(edge.north_west, column, row);
  if (edge.south_east != -1 && south && east) DrawCell(edge.south_east, column, row);
  if (edge.south_west != -1 && south && west) DrawCell(edge.south_west, column, row);
  if (edge.base != 0) DrawCell(edge.base, column, row);
}

void StageWorld::DrawObjects() {
  color_ = kOpaqueWhite;
  // Slot 0 ends on top.
  for (auto slot = map_.matters.rbegin(); slot != map_.matters.rend(); ++slot) {
    // An object whose image the map could not name covers its cells unseen.
    if (!slot->used || slot->image.empty()) continue;
    SetTexture(slot->image, TextureLifetime::kMap);
    for (const MatterPoint& point : slot->points) {
      const float x = point.x * kCell + scroll_.x;
      const float y = point.y * kCell + scroll_.y;
      if (!ObjectPieceShown(y) || !ObjectPieceShown(x)) continue;
      source_rect_ = CellPieceRect(point.piece, kObjectColumns);
      position_ = {margin_x_ * kCell + x, margin_y_ * kCell + y, 0.0f};
      Sprite::Render();
    }
  }
}
