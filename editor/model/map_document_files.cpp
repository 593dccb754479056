#include <string>

#include "editor/model/editor_map_reader.h"
#include "editor/model/map_document.h"
#include "editor/model/unlinked_gate.h"
#include "stagemap/stage_map_writer.h"

namespace {

// A map file name as the file dialogs give it: a name in the data folder, never a path out of it.
bool StaysInFolder(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

SaveResult MapDocument::SaveMap(const plat::Files& files, std::string_view name) const {
  if (!file_open_) return SaveResult::kNoMap;
  if (!Contains(map_.start.x, map_.start.y) || !Contains(map_.end.x, map_.end.y)) {
    return SaveResult::kStartOrEndOutsideMap;
  }
  if (!StaysInFolder(name) || !files.ReplaceAtomically(name, WriteStageMap(map_))) return SaveResult::kWriteFailed;
  return SaveResult::kSaved;
}

bool MapDocument::LoadMap(const plat::Files& files, std::string_view name) {
  std::optional<StageMap> map;
  if (StaysInFolder(name)) {
    if (const std::optional<plat::FileBytes> bytes = files.ReadAll(name, kMaxMapFileBytes)) {
      map = ReadEditorMap({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, random_, &map_);
    }
  }
  if (!map) return false;
  CloseMap();
  map_ = std::move(*map);
  // The records no gate line wrote are unlinked, as on a new map: their partner is nowhere.
  for (int row = 0; row < kLayerSide; ++row) {
    for (int column = 0; column < kLayerSide; ++column) {
      if (!map_.gates.At(column, row).used) map_.gates.At(column, row) = kUnlinkedGate;
    }
  }
  for (size_t slot = 0; slot < map_.matters.size(); ++slot) {
    map_.matters[slot].points.reserve(kMaxMatterPoints);
    slot_marked_[slot] = map_.matters[slot].used;
  }
  file_open_ = true;
  modified_ = false;
  origin_ = {0, 0};
  ResetHistory();
  return true;
}
