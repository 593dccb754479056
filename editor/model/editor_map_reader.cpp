/*
 * Parses map text line by line: each line's first word chooses a handler in Dispatch, and lines
 * with unknown first words are ignored. Grids, object points and gate records are read on from the
 * text after the key's line rather than from the line itself. Object lines act on the current slot
 * set by the last slot line, and a point block uses the count from the last count line. After the
 * text ends, Read fails unless a lower grid was read and the size is valid, then trims object
 * points to the final size.
 */
#include "editor/model/editor_map_reader.h"

#include <array>

#include "editor/model/file_codes.h"
#include "platform/files.h"
#include "stagemap/cell_kind.h"
#include "stagemap/map_grids.h"
#include "stagemap/map_keys.h"
#include "stagemap/map_text_scanner.h"

namespace {

constexpr const char* kDefaultAtlas = "map.dds";

class EditorMapReader {
 public:
  EditorMapReader(std::string_view text, plat::Random& random, StageMap& map, const StageMap* earlier)
      : text_(text), random_(random), map_(map) {
    // Taken before the map is emptied, as `earlier` may be the map itself.
    const IntPoint start = earlier ? earlier->start : IntPoint{};
    const IntPoint end = earlier ? earlier->end : IntPoint{};
    const std::string atlas = earlier && !earlier->lower_atlas.empty() ? earlier->lower_atlas : kDefaultAtlas;
    const MaxUseTable limits = earlier ? earlier->tool_uses : MaxUseTable{};
    // Clear empties the map and the four kept fields are put back; lines in the file may override
    // them later.
    map_.Clear();
    map_.start = start;
    map_.end = end;
    map_.lower_atlas = atlas;
    // Only each tool's maximum is carried over; the rest of tool_uses stays as Clear left it.
    for (size_t tool = 0; tool < map_.tool_uses.size(); ++tool) map_.tool_uses[tool].maximum = limits[tool].maximum;
  }

  bool Read() {
    // Reading stops early once a grid has arrived before a valid size.
    while (!text_.AtEnd() && !rejected_) {
      MapTextScanner line(text_.NextLine());
      // A blank line yields no word and is skipped.
      if (const std::optional<std::string_view> key = line.NextWord()) Dispatch(*key, line);
    }
    if (rejected_ || !lower_read_ || !map_.HasValidSize()) return false;
    // Points were checked against the size current at the time; a size line after the object
    // blocks can shrink the map, so points are trimmed again here.
    map_.DropPointsOutside();
    // The count matches the kept list, which ReadImageName caps at kMaxUpperImages.
    map_.upper_image_count = static_cast<int>(map_.upper_images.size());
    return true;
  }

 private:
  void Dispatch(std::string_view key, MapTextScanner& line);
  // A grid needs the map's size first; a file without one makes no map.
  void ReadGrid(void (*read)(MapTextScanner&, StageMap&));
  void ReadImageName(MapTextScanner& line);
  void ReadMatterData();
  void ReadRef(MapTextScanner& line);
  void ReadGates(MapTextScanner& line);

  static void ReadValue(MapTextScanner& line, int& value) {
    // With no number after the key, the value keeps what it held before.
    if (const std::optional<int32_t> number = line.NextNumber()) value = *number;
  }
  static void ReadPoint(MapTextScanner& line, IntPoint& point) {
    ReadValue(line, point.x);
    ReadValue(line, point.y);
  }
  MatterRecord* CurrentSlot() {
    // An out-of-range slot makes the object lines that follow read their data but keep none of it.
    if (current_slot_ < 0 || current_slot_ >= kMatterSlots) return nullptr;
    return &map_.matters[static_cast<size_t>(current_slot_)];
  }

  MapTextScanner text_;
  plat::Random& random_;
  StageMap& map_;
  // Starts at 0, so object data before any slot line goes to slot 0.
  int current_slot_ = 0;
  int current_point_count_ = 0;
  bool lower_read_ = false;
  bool rejected_ = false;
};

void EditorMapReader::Dispatch(std::string_view key, MapTextScanner& line) {
  if (key == map_key::kStartPoint) return ReadPoint(line, map_.start);
  if (key == map_key::kEndPoint) return ReadPoint(line, map_.end);
  if (key == map_key::kSize) {
    // Starts from the current size, so a line with a single number changes only the width.
    IntPoint size{map_.width, map_.height};
    ReadPoint(line, size);
    map_.width = size.x;
    map_.height = size.y;
    return;
  }
  if (key == map_key::kLowerAtlas) {
    const std::optional<std::string_view> name = line.NextWord();
    // A name that is not bare is ignored, keeping the earlier or default atlas.
    if (name && plat::IsBareFileName(*name)) map_.lower_atlas = *name;
    return;
  }
  if (key == map_key::kLowerShell) {
    // Set before the size check; a rejection fails Read anyway.
    lower_read_ = true;
    return ReadGrid(ReadLowerGrid);
  }
  if (key == map_key::kSizzleShell) return ReadGrid(ReadEdgeGrid);
  if (key == map_key::kUpperImageName) return ReadImageName(line);
  if (key == map_key::kMatterCount) return ReadValue(line, map_.matter_count);
  // A slot line only moves the current slot; the end line is what marks it used.
  if (key == map_key::kMatter) return ReadValue(line, current_slot_);
  if (key == map_key::kMatterDataCount) return ReadValue(line, current_point_count_);
  if (key == map_key::kMatterData) return ReadMatterData();
  if (key == map_key::kRef) return ReadRef(line);
  if (key == map_key::kMatterEnd) {
    if (MatterRecord* slot = CurrentSlot()) slot->used = true;
    return;
  }
  if (key == map_key::kGateCount) return ReadGates(line);
  // Tool maximum keys are tried last, one per tool index.
  for (size_t tool = 0; tool < map_key::kToolMaxUse.size(); ++tool) {
    if (key == map_key::kToolMaxUse[tool]) return ReadValue(line, map_.tool_uses[tool].maximum);
  }
}

void EditorMapReader::ReadGrid(void (*read)(MapTextScanner&, StageMap&)) {
  if (!map_.HasValidSize()) {
    // Ends the read loop and makes Read fail.
    rejected_ = true;
    return;
  }
  read(text_, map_);
}

void EditorMapReader::ReadImageName(MapTextScanner& line) {
  // Every image line keeps its place, also with a name that is never loaded, so that every index means
  // what the file says and the name is written back as it came.
  if (map_.upper_images.size() >= kMaxUpperImages) return;
  // A line without a name still takes an index, with an empty name.
  map_.upper_images.emplace_back(line.NextWord().value_or(""));
}

void EditorMapReader::ReadMatterData() {
  MatterRecord* slot = CurrentSlot();
  // Each data block replaces the slot's points rather than adding to them.
  if (slot) slot->points.clear();
  // Every point is consumed even when it is dropped, so the text stays in step; the first
  // unreadable number ends the block.
  for (int i = 0; i < current_point_count_; ++i) {
    const std::optional<float> x = text_.NextFloat();
    const std::optional<float> y = text_.NextFloat();
    const std::optional<int32_t> piece = text_.NextNumber();
    if (!x || !y || !piece) return;
    const MatterPoint point{*x, *y, *piece};
    // Dropped when there is no current slot, the slot is full, or the point lies outside the map
    // at this moment.
    if (!slot || slot->points.size() >= kMaxMatterPoints || !map_.Contains(point)) continue;
    slot->points.push_back(point);
  }
}

void EditorMapReader::ReadRef(MapTextScanner& line) {
  MatterRecord* slot = CurrentSlot();
  const std::optional<int32_t> ref = line.NextNumber();
  if (!slot || !ref) return;
  // ref keeps the number as read, while the image is taken from the list as it stands now, so
  // image lines must come before.
  slot->ref = *ref;
  const bool known = *ref >= 0 && *ref < static_cast<int>(map_.upper_images.size()) &&
                     plat::IsBareFileName(map_.upper_images[static_cast<size_t>(*ref)]);
  slot->image = known ? map_.upper_images[static_cast<size_t>(*ref)] : std::string();
}

void EditorMapReader::ReadGates(MapTextScanner& line) {
  const std::optional<int32_t> count = line.NextNumber();
  if (!count) return;
  for (int i = 0; i < *count; ++i) {
    std::array<int32_t, 4> values{};
    for (int32_t& value : values) {
      const std::optional<int32_t> number = text_.NextNumber();
      if (!number) return;
      value = *number;
    }
    // The colour is drawn before the range check, so every complete gate line uses one draw from
    // random, kept or not.
    const uint32_t colour = DrawGateColour(random_);
    const auto [x, y, partner_x, partner_y] = values;
    if (!map_.HasValidSize() || !map_.Contains(x, y) || !map_.Contains(partner_x, partner_y)) continue;
    // Both ends are written, each naming the other; a later line touching the same cell overwrites
    // it.
    map_.gates.At(x, y) = {true, x, y, partner_x, partner_y, kGateTile, colour};
    map_.gates.At(partner_x, partner_y) = {true, partner_x, partner_y, x, y, kGateTile, colour};
  }
}

}  // namespace

// Reads into a fresh map, so no earlier layers are reused.
std::optional<StageMap> ReadEditorMap(std::string_view text, plat::Random& random, const StageMap* earlier) {
  StageMap map;
  if (!ReadEditorMap(text, random, map, earlier)) return std::nullopt;
  return map;
}

bool ReadEditorMap(std::string_view text, plat::Random& random, StageMap& map, const StageMap* earlier) {
  // earlier may be map itself; the reader's constructor takes what it needs before clearing.
  return EditorMapReader(text, random, map, earlier).Read();
}
