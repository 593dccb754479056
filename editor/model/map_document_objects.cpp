/*
 * Keeps the map's object slots in step with the slot buttons and the loaded image. SetObjectImage
 * accepts a bare file name and marks the slot. A later object click in ApplyTool reaches
 * PlaceObject, which stamps the image's pieces around the cell and unloads the image, so each
 * loaded image places once. FreeSlot, EmptyObjectSlot and ClearObjectPoints take a slot back in
 * different depths, and matter_count changes only when a record's used flag flips.
 */
#include <algorithm>

#include "editor/model/map_document.h"

namespace {

// An object image is 10 by 10 pieces; the clicked cell gets piece (5, 5).
constexpr int kObjectSide = 10;
constexpr int kObjectCentre = 5;

}  // namespace

bool MapDocument::SetObjectImage(std::string_view name, int slot) {
  if (!plat::IsBareFileName(name)) return false;
  if (IsSlot(slot)) slot_marked_[static_cast<size_t>(slot)] = true;
  object_image_name_ = name;
  object_loaded_ = true;
  return true;
}

void MapDocument::SetObjectLoaded(bool loaded, int slot) {
  if (!loaded && IsSlot(slot)) FreeSlot(slot);
  object_loaded_ = loaded;
}

// Unmarks the button even when the record was already unused. Only a used record lowers
// matter_count and marks an open map modified. Its points and ref stay.
void MapDocument::FreeSlot(int slot) {
  MatterRecord& record = map_.matters[static_cast<size_t>(slot)];
  slot_marked_[static_cast<size_t>(slot)] = false;
  if (!record.used) return;
  record.used = false;
  --map_.matter_count;
  if (file_open_) modified_ = true;
}

// The image name goes into upper_images once, and record.ref is its index there. With the list at
// kMaxUpperImages and the name new, nothing is placed and the image stays loaded. Example: a click
// on cell (2, 3) puts piece j + 10 * i at column 2 + j - 5, row 3 + i - 5. Pieces off the map,
// such as i = j = 0 at (-3, -2), are skipped, so piece numbers can have gaps.
void MapDocument::PlaceObject(int x, int y, int slot) {
  if (!IsSlot(slot) || object_image_name_.empty()) return;
  std::vector<std::string>& names = map_.upper_images;
  auto found = std::find(names.begin(), names.end(), object_image_name_);
  if (found == names.end()) {
    if (names.size() >= kMaxUpperImages) return;
    found = names.insert(names.end(), object_image_name_);
  }
  MatterRecord& record = map_.matters[static_cast<size_t>(slot)];
  if (!record.used) ++map_.matter_count;
  record.ref = static_cast<int32_t>(found - names.begin());
  record.image = object_image_name_;
  record.used = true;
  record.points.clear();
  for (int i = 0; i < kObjectSide; ++i) {
    for (int j = 0; j < kObjectSide; ++j) {
      const int column = x + j - kObjectCentre;
      const int row = y + i - kObjectCentre;
      if (!Contains(column, row)) continue;
      record.points.push_back({static_cast<float>(column), static_cast<float>(row), j + kObjectSide * i});
    }
  }
  slot_marked_[static_cast<size_t>(slot)] = true;
  object_loaded_ = false;
}

// Point coordinates are floats and are compared exactly with the cell. Every matching point of the
// slot goes; a cell with none changes nothing.
void MapDocument::EraseObjectPoints(int x, int y, int slot) {
  if (!IsSlot(slot)) return;
  std::erase_if(map_.matters[static_cast<size_t>(slot)].points, [x, y](const MatterPoint& point) {
    return point.x == static_cast<float>(x) && point.y == static_cast<float>(y);
  });
}

ObjectSelection MapDocument::CheckObjectSelection(int slot) const {
  if (!file_open_) return ObjectSelection::kNoMap;
  if (!IsSlot(slot)) return ObjectSelection::kNoSlot;
  return ObjectSelection::kReady;
}

ObjectSelection MapDocument::EmptyObjectSlot(int slot) {
  const ObjectSelection selection = CheckObjectSelection(slot);
  if (selection != ObjectSelection::kReady) return selection;
  FreeSlot(slot);
  MatterRecord& record = map_.matters[static_cast<size_t>(slot)];
  record.points.clear();
  record.ref = -1;
  return selection;
}

ObjectSelection MapDocument::ClearObjectPoints(int slot) {
  const ObjectSelection selection = CheckObjectSelection(slot);
  if (selection != ObjectSelection::kReady) return selection;
  MatterRecord& record = map_.matters[static_cast<size_t>(slot)];
  // Counts as a change only for a used record that still had points or an image reference. The
  // button stays marked although the pieces are gone.
  if (record.used && (!record.points.empty() || record.ref != -1)) modified_ = true;
  slot_marked_[static_cast<size_t>(slot)] = true;
  object_loaded_ = false;
  record.points.clear();
  record.ref = -1;
  return selection;
}
