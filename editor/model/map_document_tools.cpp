/*
 * Turns clicks in the map view into edits of the lower layer, the edge layer, the gate pairs and
 * the object slots. ApplyTool turns map pixels into cells and dispatches on the mode. SetCell is
 * the common painter: it retiles the neighbours' edges and records an undo level. Gates take two
 * clicks: the first end waits in pending_gate_, and the second writes both records pointing at
 * each other. Fills use fill_list_ as a breadth-first queue, then rework the edges of only the
 * listed cells.
 */
#include "editor/model/file_codes.h"
#include "editor/model/map_document.h"
#include "stagemap/cell_kind.h"
#include "stagemap/edge_auto_tiling.h"

namespace {

// The four neighbours a fill spreads to: up, down, left, right.
constexpr std::array<IntPoint, 4> kFillSteps = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

}  // namespace

CellKind MapDocument::PickKind(int x, int y) const {
  if (!file_open_) return CellKind::kNone;
  // Integer division by kCellSize: pixel 47 falls in column 1 (47 / 24).
  const int column = x / kCellSize;
  const int row = y / kCellSize;
  return Contains(column, row) ? map_.lower.At(column, row).kind : CellKind::kNone;
}

void MapDocument::ApplyTool(int x, int y, CellKind kind_under, const ToolChoice& tool, bool held) {
  if (!file_open_ || tool.mode == ToolMode::kPoint) return;
  const int column = x / kCellSize;
  const int row = y / kCellSize;
  if (!Contains(column, row)) return;
  // Any mode other than one-cell forgets a first gate end that is waiting for its partner, so no
  // pair is finished across tools.
  if (tool.mode != ToolMode::kOneCell) DropPendingGate();

  const CellKind kind = tool.kind;
  switch (tool.mode) {
    case ToolMode::kOneCell:
      if (kind == CellKind::kNone) return;
      if (kind == CellKind::kGate) {
        PlaceGate(column, row);
      } else if (kind == CellKind::kOneWay) {
        CycleOneWay(column, row);
      } else {
        // Painting over a gate goes through RemoveGate, so its partner end is emptied as well.
        if (kind_under == CellKind::kGate) {
          RemoveGate(column, row, kind);
        } else {
          SetCell(column, row, kind);
        }
        DropPendingGate();
      }
      break;
    case ToolMode::kFill:
      if (kind == CellKind::kNone || kind == CellKind::kGate || kind == map_.lower.At(column, row).kind) return;
      Fill(column, row, kind_under, kind);
      break;
    case ToolMode::kFillAll:
      if (kind == CellKind::kNone || kind == CellKind::kGate) return;
      FillAll(kind);
      break;
    case ToolMode::kObject:
      PlaceObject(column, row, tool.slot);
      break;
    case ToolMode::kEraser:
      EraseObjectPoints(column, row, tool.slot);
      break;
    case ToolMode::kPoint:
      break;
  }
  // Reached after every tool that did not return early, whether or not a cell changed. A stroke's
  // move keeps the cell, so SetCell skips it until the pointer leaves; a plain click resets it.
  modified_ = true;
  last_cell_ = held ? IntPoint{column, row} : IntPoint{-1, -1};
}

void MapDocument::SetCell(int x, int y, CellKind kind) {
  if (kind == CellKind::kNone) return;
  LowerShellCell& cell = map_.lower.At(x, y);
  // Paper repaints even over paper and draws a new tile. Other kinds skip a cell that already has
  // them.
  if (kind != CellKind::kPaper && cell.kind == kind) return;
  // Within a stroke, the cell just painted is not painted again. This keeps one undo level per
  // cell entered.
  if (IntPoint{x, y} == last_cell_) return;
  last_cell_ = {x, y};
  cell = {.kind = kind, .tile = KindToCode(kind, random_)};
  RetileAround(x, y, kind);
  RecordUndoLevel();
}

void MapDocument::PaintCell(int x, int y, CellKind kind) {
  last_cell_ = {-1, -1};
  SetCell(x, y, kind);
}

void MapDocument::RetileAround(int x, int y, CellKind placed) {
  EdgeAutoTiling(map_.lower, map_.edges, map_.width, map_.height, random_).UpdateEdges(x, y, placed);
}

void MapDocument::PlaceGate(int x, int y) {
  // A click on the cell of the waiting end does nothing. Right after a pair is finished, a click
  // on its second end also does nothing.
  if (x == pending_gate_.x && y == pending_gate_.y) return;
  if (!gate_waiting_) {
    // The first end only waits. Its tile and colour are drawn now and shared by both ends, and the
    // map is untouched until the second click.
    pending_gate_ = {.used = true,
                     .x = x,
                     .y = y,
                     .partner_x = -1,
                     .partner_y = -1,
                     .tile = KindToCode(CellKind::kGate, random_),
                     .colour = DrawGateColour(random_)};
    gate_waiting_ = true;
    return;
  }
  GateCell first = pending_gate_;
  // An end of an older pair leaves that pair first, so that no gate cell is left without its partner.
  for (const IntPoint end : {IntPoint{first.x, first.y}, IntPoint{x, y}}) {
    if (map_.lower.At(end.x, end.y).kind == CellKind::kGate) RemoveGate(end.x, end.y, CellKind::kGate);
  }
  map_.gates.At(x, y) = {.used = true,
                         .x = x,
                         .y = y,
                         .partner_x = first.x,
                         .partner_y = first.y,
                         .tile = first.tile,
                         .colour = first.colour};
  // PaintCell clears last_cell_, so neither end is skipped as the stroke's last cell. The second
  // end's record is written before the cell is painted.
  PaintCell(x, y, CellKind::kGate);
  first.partner_x = x;
  first.partner_y = y;
  map_.gates.At(first.x, first.y) = first;
  PaintCell(first.x, first.y, CellKind::kGate);
  // Keeps the second end's position so that a repeated click there is ignored.
  pending_gate_ = {.used = false, .x = x, .y = y};
  gate_waiting_ = false;
}

void MapDocument::RemoveGate(int x, int y, CellKind kind) {
  // The partner is read also from a record no longer in use (an undo may have brought its gate back). It
  // is changed only when its own record names this cell: a stale end must not break up another pair.
  const IntPoint partner{map_.gates.At(x, y).partner_x, map_.gates.At(x, y).partner_y};
  const bool linked = GateLayer::Contains(partner.x, partner.y) && map_.gates.At(partner.x, partner.y).partner_x == x &&
                      map_.gates.At(partner.x, partner.y).partner_y == y;
  // A gate linked to itself, or a partner that is off the map or no longer a gate cell, is not
  // repainted.
  const bool partner_is_gate = linked && partner != IntPoint{x, y} && Contains(partner.x, partner.y) &&
                               map_.lower.At(partner.x, partner.y).kind == CellKind::kGate;
  map_.gates.At(x, y).used = false;
  if (linked) map_.gates.At(partner.x, partner.y).used = false;
  SetCell(x, y, kind);
  if (partner_is_gate) PaintCell(partner.x, partner.y, CellKind::kEmpty);
}

void MapDocument::CycleOneWay(int x, int y) {
  LowerShellCell& cell = map_.lower.At(x, y);
  if (cell.kind == CellKind::kGate) {
    RemoveGate(x, y, CellKind::kOneWay);
    return;
  }
  if (cell.kind != CellKind::kOneWay) {
    SetCell(x, y, CellKind::kOneWay);
    return;
  }
  // An existing one-way cell only has its tile stepped by NextOneWayTile. No undo level is
  // recorded and no edges are retiled.
  cell.tile = NextOneWayTile(cell.tile);
}

void MapDocument::Fill(int x, int y, CellKind kind_under, CellKind kind) {
  if (kind_under == CellKind::kGate) {
    RemoveGate(x, y, kind);
    return;
  }
  // The clicked cell is written directly, not through SetCell, so a fill records no undo level of
  // its own.
  map_.lower.At(x, y) = {.kind = kind, .tile = KindToCode(kind, random_)};
  fill_list_.assign(1, {x, y});
  if (kind_under != kind) FloodFill(kind_under, kind);
  RefreshFilledEdges(kind);
  fill_list_.clear();
}

void MapDocument::FloodFill(CellKind replaced, CellKind kind) {
  // Breadth first over the preallocated list: every filled cell stops having the replaced kind, so each
  // cell of the map is listed at most once.
  const bool paper = kind == CellKind::kPaper;
  // The flooded cells of a non-paper fill share one code drawn here; the clicked cell has its own
  // from Fill. Paper draws a code per cell.
  const int shared_code = paper ? 0 : KindToCode(kind, random_);
  for (size_t next = 0; next < fill_list_.size(); ++next) {
    const IntPoint from = fill_list_[next];
    for (const IntPoint step : kFillSteps) {
      const IntPoint cell{from.x + step.x, from.y + step.y};
      if (!Contains(cell.x, cell.y) || map_.lower.At(cell.x, cell.y).kind != replaced) continue;
      map_.lower.At(cell.x, cell.y) = {.kind = kind, .tile = paper ? KindToCode(kind, random_) : shared_code};
      fill_list_.push_back(cell);
    }
  }
}

void MapDocument::RefreshFilledEdges(CellKind kind) {
  EdgeAutoTiling tiling(map_.lower, map_.edges, map_.width, map_.height, random_);
  for (const IntPoint cell : fill_list_) {
    // Paper cells get their edges retiled around them. Any other kind drops the edge record of
    // each filled cell.
    if (kind == CellKind::kPaper) {
      tiling.TileEdgesAround(cell.x, cell.y);
    } else {
      map_.edges.At(cell.x, cell.y).used = false;
    }
  }
}

void MapDocument::FillAll(CellKind kind) {
  EdgeAutoTiling tiling(map_.lower, map_.edges, map_.width, map_.height, random_);
  for (int x = 0; x < map_.width; ++x) {
    for (int y = 0; y < map_.height; ++y) {
      // Gates are unpaired first, and RemoveGate's SetCell records an undo level. A partner still
      // ahead in the loop is emptied and later overwritten.
      if (map_.lower.At(x, y).kind == CellKind::kGate) RemoveGate(x, y, kind);
      map_.lower.At(x, y) = {.kind = kind, .tile = KindToCode(kind, random_)};
      if (kind == CellKind::kPaper) {
        tiling.TileEdgesAround(x, y);
      } else {
        map_.edges.At(x, y).used = false;
      }
    }
  }
}
