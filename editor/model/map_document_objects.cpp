#include <algorithm>

#include "editor/model/map_document.h"

namespace {

// An object image is 10 by 10 pieces; the clicked cell gets piece (5, 5).
constexpr int kObjectSide = 10;
constexpr int kObjectCentre = 5;

}  // namespace

bool MapDocument::SetObjectImage(std::string_view name) {
  if (!plat::IsBareFileName(name)) return false;
  if (selected_slot_ != kNoSlot) slot_marked_[static_cast<size_t>(selected_slot_)] = true;
  object_image_name_ = name;
  object_loaded_ = true;
  return true;
}

void MapDocument::SetObjectLoaded(bool loaded) {
  if (!loaded && selected_slot_ != kNoSlot) FreeSlot(selected_slot_);
  object_loaded_ = loaded;
}

void MapDocument::FreeSlot(int slot) {
  MatterRecord& record = map_.matters[static_cast<size_t>(slot)];
  slot_marked_[static_cast<size_t>(slot)] = false;
  if (!record.used) return;
  record.used = false;
  --map_.matter_count;
  if (file_open_) modified_ = true;
}

void MapDocument::PlaceObject(int x, int y) {
  if (selected_slot_ == kNoSlot || object_image_name_.empty()) return;
  std::vector<std::string>& names = map_.upper_images;
  auto found = std::find(names.begin(), names.end(), object_image_name_);
  if (found == names.end()) {
    if (names.size() >= kMaxUpperImages) return;
    found = names.insert(names.end(), object_image_name_);
  }
  MatterRecord& record = map_.matters[static_cast<size_t>(selected_slot_)];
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
  slot_marked_[static_cast<size_t>(selected_slot_)] = true;
  object_loaded_ = false;
}

void MapDocument::EraseObjectPoints(int x, int y) {
  if (selected_slot_ == kNoSlot) return;
  std::erase_if(map_.matters[static_cast<size_t>(selected_slot_)].points, [x, y](const MatterPoint& point) {
    return point.x == static_cast<float>(x) && point.y == static_cast<float>(y);
  });
}

ObjectSelection MapDocument::CheckObjectSelection() const {
  if (!file_open_) return ObjectSelection::kNoMap;
  if (selected_slot_ == kNoSlot) return ObjectSelection::kNoSlot;
  return ObjectSelection::kReady;
}

ObjectSelection MapDocument::EmptyObjectSlot() {
  const ObjectSelection selection = CheckObjectSelection();
  if (selection != ObjectSelection::kReady) return selection;
  FreeSlot(selected_slot_);
  MatterRecord& record = map_.matters[static_cast<size_t>(selected_slot_)];
  record.points.clear();
  record.ref = -1;
  return selection;
}

ObjectSelection MapDocument::ClearObjectPoints() {
  const ObjectSelection selection = CheckObjectSelection();
  if (selection != ObjectSelection::kReady) return selection;
  MatterRecord& record = map_.matters[static_cast<size_t>(selected_slot_)];
  if (record.used && (!record.points.empty() || record.ref != -1)) modified_ = true;
  slot_marked_[static_cast<size_t>(selected_slot_)] = true;
  object_loaded_ = false;
  record.points.clear();
  record.ref = -1;
  return selection;
}
