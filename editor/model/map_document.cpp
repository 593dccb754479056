/*
 * Holds the map being edited, with its open and modified flags, scroll origin, animation frame and
 * undo history. NewMap goes through CloseMap and ClearLayers, then resets the history so the first
 * undo level is the fresh map. FrameMove advances both the worm-hole animation and the timer that
 * Undo waits on. The point and limit setters mark the map modified only while a file is open and
 * the value actually changes.
 */
#include "editor/model/map_document.h"

#include <algorithm>

#include "editor/model/unlinked_gate.h"
#include "stagemap/cell_kind.h"

namespace {

constexpr const char* kNewMapAtlas = "map.dds";
constexpr float kAnimationStep = 0.2f;
constexpr float kUndoInterval = 0.15f;
constexpr float kUndoTimerCap = 10.0f;

}  // namespace

MapDocument::MapDocument(plat::Random& random) : random_(random) {
  map_.start = {0, 0};
  map_.end = {1, 1};
  fill_list_.reserve(static_cast<size_t>(kLayerSide) * kLayerSide);
  ClearLayers();
}

void MapDocument::NewMap(int width, int height) {
  CloseMap();
  map_.lower_atlas = kNewMapAtlas;
  // For example, NewMap(0, 500) makes a map 1 wide and kMaxMapSide high.
  map_.width = std::clamp(width, 1, kMaxMapSide);
  map_.height = std::clamp(height, 1, kMaxMapSide);
  for (int row = 0; row < map_.height; ++row) {
    for (int column = 0; column < map_.width; ++column) {
      // Only the map's own cells are set; the rest of each layer stays cleared.
      map_.lower.At(column, row) = {.kind = CellKind::kEmpty, .tile = kEmptyTile};
    }
  }
  map_.matter_count = 0;
  map_.upper_images.clear();
  file_open_ = true;
  modified_ = true;
  origin_ = {0, 0};
  ResetHistory();
}

void MapDocument::CloseMap() {
  ClearLayers();
  file_open_ = false;
}

void MapDocument::ClearLayers() {
  // Emptied rather than filled, so that an undo level copies only the part of the layers the map uses.
  map_.lower.Clear();
  map_.edges.Clear();
  map_.gates.Fill(kUnlinkedGate);
  DropPendingGate();
  for (MatterRecord& record : map_.matters) {
    record.used = false;
    record.points.reserve(kMaxMatterPoints);
  }
  slot_marked_.fill(false);
}

void MapDocument::ResetHistory() {
  history_.Clear();
  RecordUndoLevel();
}

void MapDocument::FrameMove(float delta) {
  since_animation_step_ += delta;
  // Once the accumulated time passes 0.2, the frame advances and the remainder is discarded; the
  // frame wraps at kAnimationFrames.
  if (since_animation_step_ > kAnimationStep) {
    since_animation_step_ = 0;
    animation_frame_ = (animation_frame_ + 1) % kAnimationFrames;
  }
  // The timer stays at most 10, however long the editor idles.
  undo_timer_ = std::min(undo_timer_ + delta, kUndoTimerCap);
}

void MapDocument::Undo() {
  // An undo within 0.15 of the last one is ignored, so a held key steps at most about six or seven
  // levels a second.
  if (undo_timer_ <= kUndoInterval) return;
  bool changed = false;
  // Modified only when the restore really changed the map and a file is open; the timer restarts
  // even when there was no level.
  if (history_.RestoreNewest(map_, changed) && changed && file_open_) modified_ = true;
  undo_timer_ = 0;
}

void MapDocument::SetStartPoint(IntPoint cell) {
  if (file_open_ && cell != map_.start) modified_ = true;
  map_.start = cell;
}

void MapDocument::SetEndPoint(IntPoint cell) {
  if (file_open_ && cell != map_.end) modified_ = true;
  map_.end = cell;
}

std::array<int, kToolCount> MapDocument::GetUseLimits() const {
  std::array<int, kToolCount> limits{};
  for (size_t tool = 0; tool < limits.size(); ++tool) limits[tool] = map_.tool_uses[tool].maximum;
  return limits;
}

void MapDocument::SetUseLimits(const std::array<int, kToolCount>& limits) {
  if (file_open_ && limits != GetUseLimits()) modified_ = true;
  for (size_t tool = 0; tool < limits.size(); ++tool) map_.tool_uses[tool].maximum = limits[tool];
}

void MapDocument::Translate(plat::PointF step) {
  origin_.x += step.x;
  origin_.y += step.y;
}

std::optional<GateCell> MapDocument::GetPendingGate() const {
  if (!gate_waiting_) return std::nullopt;
  return pending_gate_;
}

void MapDocument::DropPendingGate() {
  pending_gate_ = {.used = false, .x = -1, .y = -1};
  gate_waiting_ = false;
}
