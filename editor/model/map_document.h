#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/edit_history.h"
#include "editor/model/tool_choice.h"
#include "platform/files.h"
#include "platform/geometry.h"
#include "platform/random.h"
#include "stagemap/stage_map.h"

// Why a save wrote nothing.
enum class SaveResult {
  kSaved,
  kNoMap,                 // no map is open
  kStartOrEndOutsideMap,  // the game would refuse the file
  kWriteFailed,           // the file could not be replaced; the old one is untouched
};

// Whether the object slot commands can act on the selected slot, and why not.
enum class ObjectSelection {
  kReady,
  kNoMap,   // no map is open
  kNoSlot,  // no slot is selected
};

// The map being edited and the editing state around it: the pending gate end, the cell a stroke painted
// last, the object image loaded for placing, the undo levels and the view's scroll origin. The editor's
// windows keep the tool chosen (ToolChoice), send clicks with it to ApplyTool and draw what the getters
// show. Names in the map (atlas and
// object images) are kept bare, without the game's image folder.
class MapDocument {
 public:
  static constexpr int kCellSize = 24;
  static constexpr int kNoSlot = ToolChoice::kNoSlot;
  static constexpr int kAnimationFrames = 5;

  explicit MapDocument(plat::Random& random);

  // A new map of empty cells, counted as unsaved. Start, end, limits and the editing state stay.
  void NewMap(int width, int height);
  // Empties the map; size, limits, start and end, modified flag and undo levels stay.
  void CloseMap();
  // Advances the worm-hole animation and the undo timer by one frame of `delta` seconds.
  void FrameMove(float delta);

  // Writes the map to `name` in the data folder of `files`, replacing the old file whole.
  SaveResult SaveMap(const plat::Files& files, std::string_view name) const;
  // Replaces the map with the file's. A file that cannot be read or makes no map leaves the document as it
  // was; the result is then false.
  bool LoadMap(const plat::Files& files, std::string_view name);

  // A click (`held` false) or a move of a stroke (`held` true) at map pixel (x, y) with the tool;
  // `kind_under` is PickKind there.
  void ApplyTool(int x, int y, CellKind kind_under, const ToolChoice& tool, bool held);
  // The kind of the cell under map pixel (x, y); kNone outside the map or with no map open.
  CellKind PickKind(int x, int y) const;

  // Object slot commands on the selected slot. Each acts only when CheckObjectSelection is kReady, and
  // returns it.
  ObjectSelection EmptyObjectSlot(int slot);
  ObjectSelection ClearObjectPoints(int slot);
  ObjectSelection CheckObjectSelection(int slot) const;

  // Steps back one undo level; granted only when more than 0.15 s passed since the last request.
  void Undo();

  // The map as edited, for drawing and writing.
  const StageMap& GetMap() const { return map_; }
  int GetWidth() const { return map_.width; }
  int GetHeight() const { return map_.height; }
  bool IsFileOpen() const { return file_open_; }
  // Unsaved changes of the open map; false while none is open.
  bool IsModified() const { return file_open_ && modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // Start and end cells and the use limits in MaxUseTable order. A change marks an open map modified.
  IntPoint GetStartPoint() const { return map_.start; }
  IntPoint GetEndPoint() const { return map_.end; }
  void SetStartPoint(IntPoint cell);
  void SetEndPoint(IntPoint cell);
  std::array<int, kToolCount> GetUseLimits() const;
  void SetUseLimits(const std::array<int, kToolCount>& limits);

  // The cell a stroke painted last; the windows forget it when another tool is chosen.
  IntPoint GetLastCell() const { return last_cell_; }
  void SetLastCell(IntPoint cell) { last_cell_ = cell; }

  // The view's map-to-view offset in pixels, 0 or negative.
  plat::PointF GetOrigin() const { return origin_; }
  void Translate(plat::PointF step);

  // The object image chosen for the selected slot. A name that is not a bare file name cannot be written
  // into a map and is refused. An accepted image marks the slot's button until it is placed.
  bool SetObjectImage(std::string_view name, int slot);
  const std::string& GetObjectImageName() const { return object_image_name_; }
  bool IsObjectLoaded() const { return object_loaded_; }
  // Dropping the loaded image frees the selected slot.
  void SetObjectLoaded(bool loaded, int slot);
  // Whether the slot's button shows "o" (an object or a chosen image) rather than "x".
  bool IsSlotMarked(int slot) const {
    return slot >= 0 && slot < kMatterSlots && slot_marked_[static_cast<size_t>(slot)];
  }

  // The first gate end waiting for its partner, if any.
  std::optional<GateCell> GetPendingGate() const;
  int GetAnimationFrame() const { return animation_frame_; }
  int GetUndoCount() const { return history_.Count(); }

 private:
  void ClearLayers();
  void DropPendingGate();
  bool Contains(int x, int y) const { return map_.Contains(x, y); }
  void RecordUndoLevel() { history_.Record(map_); }
  void ResetHistory();

  static bool IsSlot(int slot) { return slot >= 0 && slot < kMatterSlots; }

  // The editing tools on map cells, each painting with `kind`.
  void SetCell(int x, int y, CellKind kind);
  // SetCell for a cell that a tool changes besides the one under the pointer: the cell the stroke painted
  // last does not hold it back.
  void PaintCell(int x, int y, CellKind kind);
  void RetileAround(int x, int y, CellKind placed);
  void PlaceGate(int x, int y);
  void RemoveGate(int x, int y, CellKind kind);
  void CycleOneWay(int x, int y);
  void Fill(int x, int y, CellKind kind_under, CellKind kind);
  void FillAll(CellKind kind);
  void FloodFill(CellKind replaced, CellKind kind);
  void RefreshFilledEdges(CellKind kind);
  void PlaceObject(int x, int y, int slot);
  void EraseObjectPoints(int x, int y, int slot);
  void FreeSlot(int slot);

  plat::Random& random_;

  StageMap map_;  // names bare; each tool's maximum is its use limit
  bool file_open_ = false;
  bool modified_ = false;

  IntPoint last_cell_{-1, -1};
  plat::PointF origin_;

  std::string object_image_name_;
  bool object_loaded_ = false;
  std::array<bool, kMatterSlots> slot_marked_{};

  GateCell pending_gate_;
  bool gate_waiting_ = false;
  std::vector<IntPoint> fill_list_;  // cells of the running fill, in fill order; room for every cell

  int animation_frame_ = 0;
  float since_animation_step_ = 0;

  EditHistory history_;
  float undo_timer_ = 0;
};
