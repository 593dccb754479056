/*
 * Draws the open map each frame, using the scene's single sprite as a brush. Each draw sets a
 * source rectangle in the current texture, a position and a colour, then renders. Render picks the
 * first drawn column and row from the scroll origin and binds the lower atlas. It then draws
 * ground, edge pieces, object points, and last the start and end markers and the text lines, so
 * later passes cover earlier ones. The sprite keeps its colour between draws, so tinted pieces put
 * it back to opaque afterwards.
 */
#include "editor/edit_cursor.h"
#include "editor/map_edit_scene.h"
#include "framework/graphics/graphics_device.h"
#include "stagemap/cell_kind.h"
#include "stagemap/gate_ends.h"

namespace {

constexpr int kCell = MapDocument::kCellSize;
// The window of cells drawn each frame: one more than the view shows each way, and one before.
constexpr int kDrawnRows = 27;
constexpr int kDrawnColumns = 34;
constexpr uint32_t kOpaque = 0xFFFFFFFF;
// Alpha in the top byte at half, with a pale tint, for objects of slots other than the selected
// one.
constexpr uint32_t kOtherObjectColor = 0x80C8FFC8;
constexpr uint32_t kTextColor = 0xFFFF0000;

// The first cell drawn for a scroll origin: one before the first fully visible cell.
int FirstDrawn(float origin) { return -origin > kCell ? static_cast<int>((-origin - kCell) / kCell) : 0; }

}  // namespace

// Tile t = r * kAtlasColumns + c reads atlas column c, row r. The cell's pixel position is shifted
// by the origin, which goes negative as the view scrolls.
void MapEditScene::DrawTile(int tile, int column, int row) {
  const plat::PointF origin = document_->GetOrigin();
  source_rect_.Set(tile % kAtlasColumns * kCell, tile / kAtlasColumns * kCell, kCell, kCell);
  SetPosition(static_cast<float>(column * kCell) + origin.x, static_cast<float>(row * kCell) + origin.y, 0);
  Sprite::Render();
}

void MapEditScene::Render() {
  // With no map open, nothing is drawn, not even the texts.
  if (!document_->IsFileOpen()) return;
  const plat::PointF origin = document_->GetOrigin();
  const int first_column = FirstDrawn(origin.x);
  const int first_row = FirstDrawn(origin.y);
  // Ground, gate, worm hole, edge and marker tiles all come from this atlas; RenderEdges binds no
  // texture of its own.
  SetTexture(ImagePath(document_->GetMap().lower_atlas), TextureLifetime::kMap);
  RenderGround(first_column, first_row);
  RenderEdges(first_column, first_row);
  RenderObjects();
  RenderMarkersAndTexts();
}

void MapEditScene::RenderGround(int first_column, int first_row) {
  const StageMap& map = document_->GetMap();
  const std::optional<GateCell> pending = document_->GetPendingGate();
  for (int row = first_row; row < first_row + kDrawnRows; ++row) {
    for (int column = first_column; column < first_column + kDrawnColumns; ++column) {
      // The drawn window can reach past the layer, so cells outside it are skipped before At is
      // called.
      if (!LowerLayer::Contains(column, row)) continue;
      const LowerShellCell& cell = map.lower.At(column, row);
      if (cell.kind == CellKind::kGate) {
        // A gate cell without its partner is plain ground, as the game shows it.
        const GateCell& gate = map.gates.At(column, row);
        DrawTile(kEmptyTile, column, row);
        if (IsIntactGateEnd(map, gate)) {
          // The pair's colour tints the gate tile, then opaque returns for the following cells.
          SetColor(gate.colour);
          DrawTile(gate.tile, column, row);
          SetColor(kOpaque);
        }
      } else if (cell.kind == CellKind::kWormHole) {
        // Each animation frame moves a worm hole one atlas row down: frame f of tile t reads tile
        // f * kAtlasColumns + t.
        DrawTile(document_->GetAnimationFrame() * kAtlasColumns + cell.tile, column, row);
      } else if (cell.kind != CellKind::kNone) {
        DrawTile(cell.tile, column, row);
      }
      // A gate placed but still waiting for its partner is drawn over whatever its cell holds, in
      // its own colour.
      if (pending && pending->x == column && pending->y == row) {
        SetColor(pending->colour);
        DrawTile(pending->tile, column, row);
        SetColor(kOpaque);
      }
    }
  }
}

// Every stored corner piece shows, then the base piece.
void MapEditScene::RenderEdges(int first_column, int first_row) {
  const StageMap& map = document_->GetMap();
  for (int row = first_row; row < first_row + kDrawnRows; ++row) {
    for (int column = first_column; column < first_column + kDrawnColumns; ++column) {
      if (!EdgeLayer::Contains(column, row)) continue;
      const SizzleCell& edge = map.edges.At(column, row);
      // Unused edge cells draw nothing.
      if (!edge.used) continue;
      for (const int corner : {edge.north_east, edge.north_west, edge.south_east, edge.south_west}) {
        // -1 marks a corner with no piece, and 0 a missing base.
        if (corner != -1) DrawTile(corner, column, row);
      }
      if (edge.base != 0) DrawTile(edge.base, column, row);
    }
  }
}

// The other slots pale and half transparent, the selected one last and opaque.
void MapEditScene::RenderObjects() {
  const StageMap& map = document_->GetMap();
  const plat::PointF origin = document_->GetOrigin();
  const int selected = selection_.tool.slot;
  // Slots run from the last down to 0, then one extra pass with slot -1 draws the selected slot in
  // opaque colour, so it lands on top. The main pass skips the selected slot. A selection of
  // kNoSlot makes the extra pass draw nothing.
  for (int slot = kMatterSlots - 1; slot >= -1; --slot) {
    if (slot == selected) continue;
    const int drawn = slot == -1 ? selected : slot;
    if (drawn == MapDocument::kNoSlot) continue;
    SetColor(slot == -1 ? kOpaque : kOtherObjectColor);
    const MatterRecord& record = map.matters[static_cast<size_t>(drawn)];
    if (!record.used) continue;
    // Each record binds its own image before its points.
    SetTexture(ImagePath(record.image), TextureLifetime::kMap);
    for (const MatterPoint& point : record.points) {
      // Object images are read ten pieces per row, unlike the atlas: piece 23 is column 3, row 2.
      source_rect_.Set(point.piece % 10 * kCell, point.piece / 10 * kCell, kCell, kCell);
      // Point coordinates are cell units with fractions, so objects can sit between cells.
      SetPosition(point.x * kCell + origin.x, point.y * kCell + origin.y, 0);
      Sprite::Render();
    }
  }
}

void MapEditScene::RenderMarkersAndTexts() {
  const StageMap& map = document_->GetMap();
  // The object pass leaves the last object image bound and possibly the pale colour, so both are
  // reset before the markers.
  SetColor(kOpaque);
  SetTexture(ImagePath(map.lower_atlas), TextureLifetime::kMap);
  DrawTile(kStartMarkerTile, map.start.x, map.start.y);
  DrawTile(kEndMarkerTile, map.end.x, map.end.y);
  GraphicsDevice* graphics = GetGraphics();
  // Without a graphics device only the markers are drawn.
  if (!graphics) return;
  graphics->DrawTextF(0, 40, kTextColor, "Width : %d,  Height :%d  ", map.width, map.height);
  // Without an edit cursor the cell text reads 0, 0.
  const IntPoint mouse = GetEditCursor() ? GetEditCursor()->GetPoint() : IntPoint{};
  // The cursor point is in pixels; integer division by the cell size gives the cell it is in.
  graphics->DrawTextF(0, 60, kTextColor, "Shell X : %d,  Shell Y :%d  ", mouse.x / kCell, mouse.y / kCell);
}
