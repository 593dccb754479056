// Reads arbitrary bytes as a map file with the editor's reader. A map it makes keeps the limits the editor
// relies on, and writing it then reading the text back gives a map that is written as the same text.
#include "editor/model/editor_map_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/random.h"
#include "stagemap/stage_map_writer.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

void CheckMap(const StageMap& map) {
  Require(map.width >= 1 && map.width <= kMaxMapSide && map.height >= 1 && map.height <= kMaxMapSide, "size");
  Require(map.upper_images.size() <= kMaxUpperImages, "image count");
  for (const MatterRecord& slot : map.matters) {
    Require(slot.points.size() <= kMaxMatterPoints, "point count");
    for (const MatterPoint& point : slot.points) Require(map.Contains(point), "point");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Kept for the whole run, as reading reuses a map's layers instead of allocating and clearing them anew.
  static plat::LcgRandom random;
  static StageMap map;
  static StageMap read_back;
  if (!ReadEditorMap({reinterpret_cast<const char*>(data), size}, random, map)) return 0;
  CheckMap(map);
  const std::string written = WriteStageMap(map);
  Require(ReadEditorMap(written, random, read_back), "the written map reads back");
  Require(WriteStageMap(read_back) == written, "written again, the same text");
  return 0;
}
