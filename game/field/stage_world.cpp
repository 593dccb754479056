/*
 * Keeps one level at a time. Loading reads a map into the world's own StageMap, copies its lower
 * and edge layers for ResetLayers, centres a small map by whole-cell margins and starts the edit
 * phase. A placement first passes the position checks; then UseTool takes a use and pushes an undo
 * snapshot, and SetCell changes the cell and re-tiles its edges. Undo pops a snapshot and gives
 * the use back. FrameMove runs the worm-hole picture and the undo timer whatever is loaded.
 */
#include "game/field/stage_world.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/graphics/texture_manager.h"
#include "stagemap/cell_kind.h"
#include "stagemap/edge_auto_tiling.h"
#include "stagemap/open_error.h"
#include "stagemap/stage_map_reader.h"

namespace {

constexpr IntPoint kNoCell{-1, -1};
// undo_timer_ must pass this strictly; the cap below only stops the timer growing, as any value
// above 0.15 grants.
constexpr float kUndoInterval = 0.15f;  // seconds between two granted undo requests
constexpr float kUndoTimerCap = 10.0f;
constexpr float kWormHoleStep = 0.2f;  // seconds each worm-hole picture shows
// The field is 480 / 24 = 20 cells a side, so a 14-cell map gets (20 - 14) / 2 = 3 cells of margin
// and a 15-cell one gets 2.
constexpr int kFieldCells = StageWorld::kFieldSize / StageWorld::kCellSize;

// A map smaller than the field is centred on it, by whole cells.
int CentringMargin(int cells) { return cells < kFieldCells ? (kFieldCells - cells) / 2 : 0; }

// The view may move a map's axis as far as the map reaches beyond the field.
bool WithinScrollRange(float offset, int cells) {
  // A map of 30 cells gives 30 * 24 - 480 = 240, so the offset may run 0 to 240; a map of 20 cells
  // or fewer allows only 0.
  const int range = std::max(0, cells * StageWorld::kCellSize - StageWorld::kFieldSize);
  return offset >= 0 && offset <= static_cast<float>(range);
}

}  // namespace

StageWorld::StageWorld(plat::Random& random, const plat::Files& files, plat::Dialogs& dialogs, plat::Window& window,
                       plat::Trace& trace, FieldCursor& cursor, const FrameTimer& timer)
    : random_(random),
      files_(files),
      dialogs_(dialogs),
      window_(window),
      trace_(trace),
      cursor_(cursor),
      timer_(timer) {}

bool StageWorld::Init() {
  Sprite::Init();
  map_.matters.fill(MatterRecord{});
  map_.tool_uses = {};
  history_.Clear();
  return true;
}

void StageWorld::Clear() {
  map_.Clear();
  ForgetLevel();
}

void StageWorld::ForgetLevel() {
  margin_x_ = 0;
  margin_y_ = 0;
  loaded_ = false;
  history_.Clear();
  last_placed_ = kNoCell;
}

bool StageWorld::LoadMap(std::string_view path, OpenFailure failure) {
  const std::optional<plat::FileBytes> bytes = files_.ReadAll(path, kMaxMapFileBytes);
  // An unreadable file takes the same path as text that makes no level, so both end in the open
  // error.
  if (!bytes) return LoadMapText(path, std::nullopt, failure);
  return LoadMapText(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), failure);
}

bool StageWorld::LoadMapText(std::string_view path, std::optional<std::string_view> text, OpenFailure failure) {
  // The last map's images go with it; this one names its own as it draws.
  if (TextureManager* textures = GetTextureManager()) textures->ReleaseMapImages();
  // Read into the level's own layers, which keep their room from one map to the next.
  const bool read = text && ReadStageMap(*text, random_, trace_, map_);
  scroll_ = {0, 0};
  if (!read) {
    Clear();
    ReportOpenError(path, failure);
    return false;
  }
  ForgetLevel();
  initial_lower_ = map_.lower;
  initial_edges_ = map_.edges;
  margin_x_ = CentringMargin(map_.width);
  margin_y_ = CentringMargin(map_.height);
  loaded_ = true;
  Start();
  return true;
}

void StageWorld::ReportOpenError(std::string_view path, OpenFailure failure) {
  dialogs_.ShowMessage(OpenErrorText(path), kOpenErrorTitle, plat::DialogButtons::kOk);
  if (failure == OpenFailure::kQuit) window_.PostQuit();
}

int StageWorld::KindToTile(CellKind kind) { return ::KindToTile(kind, random_); }

bool StageWorld::PlaceTool(int x, int y, CellKind kind_under) {
  if (!loaded_) return false;
  if (x < 0 || y < 0 || x > (map_.width + margin_x_) * kCellSize || y > (map_.height + margin_y_) * kCellSize) {
    return false;
  }
  if (!PointerOnField()) return false;
  const IntPoint cell = CellUnder(x, y);
  if (!map_.Contains(cell) || map_.covers.At(cell.x, cell.y).covered) return false;
  // Refusing the last placed cell keeps repeated calls on one cell from placing again until Undo
  // or Start clears it.
  if (cell == map_.start || cell == map_.end || cell == last_placed_) return false;
  // UseTool takes the use and snapshots the layers before SetCell changes them, so the undo step
  // holds the cell as it was.
  if (!UseTool(kind_under)) return false;

  SetCell(cell.x, cell.y);
  cursor_.EmitEventEffects(static_cast<int>(selected_kind_));
  last_placed_ = cell;
  return true;
}

bool StageWorld::UseTool(CellKind kind_under) {
  const bool digging = selected_kind_ == CellKind::kEmpty;
  // Every tool but digging needs an empty cell; digging, when it has a tool index, needs paper,
  // checked below.
  if (!digging && kind_under != CellKind::kEmpty) return false;
  const std::optional<size_t> tool = ToolIndex(selected_kind_);
  // A kind with no tool index is allowed without taking a use or recording an undo step.
  if (!tool) return true;

  ToolUse& use = map_.tool_uses[*tool];
  if (use.remaining < 1 || (digging && kind_under != CellKind::kPaper)) return false;
  --use.remaining;
  WorldSnapshot& step = history_.Push();
  step.lower = map_.lower;
  step.edges = map_.edges;
  step.taken = {};
  step.taken[*tool] = true;
  return true;
}

void StageWorld::SetCell(int column, int row) {
  if (selected_kind_ == CellKind::kNone || !map_.Contains(column, row)) return;
  LowerShellCell& cell = map_.lower.At(column, row);
  if (selected_kind_ != CellKind::kPaper && cell.kind == selected_kind_) return;
  cell.kind = selected_kind_;
  cell.tile = selected_kind_ == CellKind::kOneWay ? one_way_code_ : KindToTile(selected_kind_);
  UpdateEdges(column, row);
}

CellKind StageWorld::KindAt(int x, int y) const {
  if (!loaded_) return CellKind::kNone;
  const IntPoint cell = CellUnder(x, y);
  return map_.Contains(cell) ? map_.lower.At(cell.x, cell.y).kind : CellKind::kNone;
}

void StageWorld::Undo() {
  if (!(undo_timer_ > kUndoInterval)) return;
  if (const WorldSnapshot* snapshot = history_.Pop()) {
    map_.lower = snapshot->lower;
    map_.edges = snapshot->edges;
    for (size_t tool = 0; tool < snapshot->taken.size(); ++tool) {
      if (snapshot->taken[tool]) ++map_.tool_uses[tool].remaining;
    }
  }
  // Reset even when there was no step to pop: a granted request on an empty history still restarts
  // the 0.15 s wait and frees the last placed cell.
  last_placed_ = kNoCell;
  undo_timer_ = 0;
}

void StageWorld::Start() {
  if (!loaded_) return;
  for (ToolUse& use : map_.tool_uses) use.remaining = use.maximum;
  history_.Clear();
  last_placed_ = kNoCell;
}

void StageWorld::ResetLayers() {
  for (int row = 0; row < map_.height; ++row) {
    for (int column = 0; column < map_.width; ++column) {
      map_.lower.At(column, row) = initial_lower_.At(column, row);
      map_.edges.At(column, row) = initial_edges_.At(column, row);
    }
  }
  history_.Clear();
}

void StageWorld::UpdateEdges(int column, int row) {
  const IntPoint cell{column, row};
  if (cell == last_placed_) return;
  // PlaceTool has already refused a cell equal to last_placed_, so a placement that reaches here
  // always re-tiles.
  last_placed_ = cell;
  EdgeAutoTiling(map_.lower, map_.edges, map_.width, map_.height, random_).UpdateEdges(column, row, selected_kind_);
}

bool StageWorld::FrameMove() { return FrameMove(timer_.GetDelta()); }

bool StageWorld::FrameMove(float delta) {
  animation_clock_ += delta;
  // At most one picture per frame, timed from this frame's clock, so a 0.5 s frame still advances
  // only one of the five.
  if (animation_clock_ - animation_last_step_ > kWormHoleStep) {
    animation_last_step_ = animation_clock_;
    animation_frame_ = (animation_frame_ + 1) % kWormHoleFrames;
  }
  undo_timer_ = std::min(undo_timer_ + delta, kUndoTimerCap);
  return Sprite::FrameMove();
}

void StageWorld::SetCellKind(int column, int row, CellKind kind) {
  if (!map_.Contains(column, row)) return;
  LowerShellCell& cell = map_.lower.At(column, row);
  cell.kind = kind;
  cell.tile = KindToTile(kind);
}

bool StageWorld::Scroll(float dx, float dy) {
  // Both axes are checked before either moves; with a 30-cell-wide map the scroll x stays within
  // -240 to 0.
  if (!WithinScrollRange(-(scroll_.x + dx), map_.width) || !WithinScrollRange(-(scroll_.y + dy), map_.height)) {
    return false;
  }
  scroll_.x += dx;
  scroll_.y += dy;
  return true;
}

IntPoint StageWorld::CellUnder(int x, int y) const {
  // Floor division: a point left of or above the map gives a negative cell.
  const auto cell = [](int pixel, int margin) {
    // With margin 3, pixel 50 gives (50 - 72) / 24 = -0.92, floored to cell -1, which Contains
    // then judges.
    return static_cast<int>(std::floor(static_cast<double>(pixel - margin * kCellSize) / kCellSize));
  };
  return {cell(x, margin_x_), cell(y, margin_y_)};
}

bool StageWorld::PointerOnField() const {
  const IntPoint pointer = cursor_.GetPoint();
  return pointer.x >= 0 && pointer.x <= kFieldSize && pointer.y >= 0 && pointer.y <= kFieldSize;
}
