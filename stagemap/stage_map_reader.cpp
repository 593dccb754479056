/*
 * Reads map text into a StageMap one line at a time, sending each line to a handler chosen by its
 * first word through the key table or the tool maximum keys. Grid, point and gate handlers go on
 * reading numbers from the outer scanner text_, so they use up the lines after their key line.
 * State set by earlier lines applies to later ones: the object slot and point count carry from
 * line to line, and gate ends are checked against the lower grid. A rejection stops the loop, and
 * Read then checks size, lower layer, start and end before dropping points the final size leaves
 * outside.
 */
#include "stagemap/stage_map_reader.h"

#include <algorithm>
#include <array>

#include "platform/files.h"
#include "stagemap/cell_kind.h"
#include "stagemap/gate_colours.h"
#include "stagemap/map_grids.h"
#include "stagemap/map_keys.h"
#include "stagemap/map_text_scanner.h"

namespace {

// Prefix of every stored image path, so a map holds names as "image\" followed by the bare name.
constexpr std::string_view kImageFolder = "image\\";
constexpr std::string_view kDefaultAtlas = "map.dds";

constexpr std::string_view kTraceFile = "stagemapreader";
// Code passed to the trace with the line written for a refused tile atlas name.
constexpr uint32_t kAtlasRefused = 0x80000001;

// The next N numbers of the stream; nothing when one of them is missing.
template <size_t N>
std::optional<std::array<int32_t, N>> ReadNumbers(MapTextScanner& stream) {
  // Numbers already taken before a missing one are used up and lost, so a cut list ends the read
  // there.
  std::array<int32_t, N> values{};
  for (int32_t& value : values) {
    const std::optional<int32_t> number = stream.NextNumber();
    if (!number) return std::nullopt;
    value = *number;
  }
  return values;
}

class StageMapReader {
 public:
  StageMapReader(std::string_view text, plat::Random& random, plat::Trace& trace, StageMap& map)
      : text_(text), random_(random), trace_(trace), map_(map) {
    // Cleared first, so a reused map keeps nothing from an earlier read, and fields the file never
    // names stay as Clear leaves them.
    map_.Clear();
  }

  bool Read();

 private:
  using Handler = void (StageMapReader::*)(MapTextScanner& line);
  struct Key {
    std::string_view word;
    Handler handler;
  };
  static const std::array<Key, 15> kKeys;

  void Dispatch(std::string_view key, MapTextScanner& line);
  void ReadStartPoint(MapTextScanner& line) { ReadPoint(line, map_.start); }
  void ReadEndPoint(MapTextScanner& line) { ReadPoint(line, map_.end); }
  void ReadSize(MapTextScanner& line);
  void ReadLowerAtlas(MapTextScanner& line);
  void ReadLowerShell(MapTextScanner& line);
  void ReadSizzleShell(MapTextScanner& line);
  void ReadUpperImageCount(MapTextScanner& line);
  void ReadUpperImage(MapTextScanner& line);
  void ReadMatterCount(MapTextScanner& line);
  void ReadMatter(MapTextScanner& line);
  void ReadMatterDataCount(MapTextScanner& line);
  void ReadMatterData(MapTextScanner& line);
  void ReadRef(MapTextScanner& line);
  void ReadMatterEnd(MapTextScanner& line);
  void ReadGates(MapTextScanner& line);
  void ReadMaxUse(size_t tool, MapTextScanner& line);

  // A key line's two numbers; each one missing leaves its field as it was.
  static void ReadPoint(MapTextScanner& line, IntPoint& point);
  // A key line's number, if it has one.
  static void ReadValue(MapTextScanner& line, int& value);
  // A file name of the map as the game opens it, in the image folder.
  static std::string ImagePath(std::string_view name) { return std::string(kImageFolder) + std::string(name); }
  bool IsGateCell(IntPoint cell) const;
  MatterRecord* CurrentSlot();

  // The scanner over the whole file, shared by the loop in Read and by every handler that reads
  // past its own line.
  MapTextScanner text_;
  plat::Random& random_;
  plat::Trace& trace_;
  StageMap& map_;
  int current_slot_ = 0;  // -1 while the block of a slot outside 0 to 49 is skipped
  // Not reset by a new object line, so an object without its own data count line reuses the
  // previous object's count.
  int current_point_count_ = 0;
  // Set once the lower grid key is reached with a valid size; Read refuses a file without it.
  bool lower_read_ = false;
  // Ends the loop in Read at once and makes Read return false.
  bool rejected_ = false;
};

const std::array<StageMapReader::Key, 15> StageMapReader::kKeys = {{
    {map_key::kStartPoint, &StageMapReader::ReadStartPoint},
    {map_key::kEndPoint, &StageMapReader::ReadEndPoint},
    {map_key::kSize, &StageMapReader::ReadSize},
    {map_key::kLowerAtlas, &StageMapReader::ReadLowerAtlas},
    {map_key::kLowerShell, &StageMapReader::ReadLowerShell},
    {map_key::kSizzleShell, &StageMapReader::ReadSizzleShell},
    {map_key::kUpperImageCount, &StageMapReader::ReadUpperImageCount},
    {map_key::kUpperImageName, &StageMapReader::ReadUpperImage},
    {map_key::kMatterCount, &StageMapReader::ReadMatterCount},
    {map_key::kMatter, &StageMapReader::ReadMatter},
    {map_key::kMatterDataCount, &StageMapReader::ReadMatterDataCount},
    {map_key::kMatterData, &StageMapReader::ReadMatterData},
    {map_key::kRef, &StageMapReader::ReadRef},
    {map_key::kMatterEnd, &StageMapReader::ReadMatterEnd},
    {map_key::kGateCount, &StageMapReader::ReadGates},
}};

bool StageMapReader::Read() {
  while (!text_.AtEnd() && !rejected_) {
    // Each line gets its own scanner, so handlers reading `line` never see the next line, while
    // those reading text_ continue after this one.
    MapTextScanner line(text_.NextLine());
    // Lines with no word, such as blank ones, are skipped, and unknown words are ignored by
    // Dispatch.
    if (const std::optional<std::string_view> key = line.NextWord()) Dispatch(*key, line);
  }
  // The size is checked again because a file with no size line never reaches the check in
  // ReadSize.
  if (rejected_ || !lower_read_ || !map_.HasValidSize() || !map_.Contains(map_.start) || !map_.Contains(map_.end)) {
    return false;
  }
  // Points were checked against the size in force when they were read, so a later, smaller size
  // line can leave some outside until now.
  map_.DropPointsOutside();
  return true;
}

void StageMapReader::Dispatch(std::string_view key, MapTextScanner& line) {
  for (const Key& entry : kKeys) {
    // The first entry whose word matches wins, and the search is linear over the 15 keys.
    if (entry.word == key) return (this->*entry.handler)(line);
  }
  // The key's position in kToolMaxUse is the tool index: a match on its third word sets
  // tool_uses[2].
  const auto tool = std::find(map_key::kToolMaxUse.begin(), map_key::kToolMaxUse.end(), key);
  if (tool != map_key::kToolMaxUse.end()) ReadMaxUse(static_cast<size_t>(tool - map_key::kToolMaxUse.begin()), line);
}

// Every cell that a later line names is checked against this size before a layer is indexed, so a size
// outside the layers' room rejects the file at once, wherever the line stands.
void StageMapReader::ReadSize(MapTextScanner& line) {
  // Seeded with the current size, so a line missing its second number keeps the old height.
  IntPoint size{map_.width, map_.height};
  ReadPoint(line, size);
  map_.width = size.x;
  map_.height = size.y;
  if (!map_.HasValidSize()) rejected_ = true;
}

void StageMapReader::ReadLowerAtlas(MapTextScanner& line) {
  const std::optional<std::string_view> name = line.NextWord();
  if (!name) return;
  // Only a bare file name is taken; any other name is traced and replaced by the default atlas.
  if (plat::IsBareFileName(*name)) {
    map_.lower_atlas = ImagePath(*name);
    return;
  }
  trace_.Write(kTraceFile, __LINE__, kAtlasRefused,
               "tile atlas name refused, " + std::string(kDefaultAtlas) + " used: " + std::string(*name));
  map_.lower_atlas = ImagePath(kDefaultAtlas);
}

void StageMapReader::ReadLowerShell(MapTextScanner&) {
  // The grid is read for width by height cells, so it cannot be read before a valid size.
  if (!map_.HasValidSize()) {
    rejected_ = true;
    return;
  }
  // Set before the grid is read, so a grid cut short still counts as a lower layer.
  lower_read_ = true;
  ReadLowerGrid(text_, map_);
}

void StageMapReader::ReadSizzleShell(MapTextScanner&) {
  if (!map_.HasValidSize()) {
    rejected_ = true;
    return;
  }
  ReadEdgeGrid(text_, map_);
}

void StageMapReader::ReadUpperImageCount(MapTextScanner& line) { ReadValue(line, map_.upper_image_count); }

void StageMapReader::ReadUpperImage(MapTextScanner& line) {
  // Name lines beyond kMaxUpperImages are ignored and get no index.
  if (map_.upper_images.size() >= kMaxUpperImages) return;
  // A missing or refused name keeps its index, naming no image, so that every later index means what the
  // file says.
  const std::optional<std::string_view> name = line.NextWord();
  // The index is the order of the name lines, not any number in the file: the third name line is
  // index 2.
  map_.upper_images.push_back(name && plat::IsBareFileName(*name) ? ImagePath(*name) : std::string());
}

void StageMapReader::ReadMatterCount(MapTextScanner& line) { ReadValue(line, map_.matter_count); }

void StageMapReader::ReadMatter(MapTextScanner& line) {
  if (const std::optional<int32_t> slot = line.NextNumber()) {
    // A slot outside 0 to 49 turns off the data, ref and end lines that follow, until the next
    // object line; an object line without a number keeps the previous slot.
    current_slot_ = *slot >= 0 && *slot < kMatterSlots ? *slot : -1;
  }
}

void StageMapReader::ReadMatterDataCount(MapTextScanner& line) {
  // A negative count is taken as 0, so the data line then reads no points.
  if (const std::optional<int32_t> count = line.NextNumber()) current_point_count_ = std::max(*count, 0);
}

void StageMapReader::ReadMatterData(MapTextScanner&) {
  MatterRecord* slot = CurrentSlot();
  if (!slot) return;
  // A second data line for the same slot replaces its points rather than adding to them.
  slot->points.clear();
  for (int i = 0; i < current_point_count_; ++i) {
    const std::optional<std::array<int32_t, 3>> point = ReadNumbers<3>(text_);
    if (!point) return;
    const auto [column, row, piece] = *point;
    // Skipped points have still used up their three numbers, so the next point reads from the
    // right place.
    if (!map_.Contains(column, row) || slot->points.size() >= kMaxMatterPoints) continue;
    slot->points.push_back({static_cast<float>(column), static_cast<float>(row), piece});
    // Covered from here on, whether or not the object's block is ever ended.
    map_.covers.At(column, row).covered = true;
  }
}

void StageMapReader::ReadRef(MapTextScanner& line) {
  MatterRecord* slot = CurrentSlot();
  const std::optional<int32_t> ref = line.NextNumber();
  // The image must already have been read, so ref lines only work after the name lines they point
  // to.
  if (!slot || !ref || *ref < 0 || *ref >= static_cast<int>(map_.upper_images.size())) return;
  if (map_.upper_images[*ref].empty()) return;  // a refused name
  slot->ref = *ref;
  slot->image = map_.upper_images[*ref];
}

// An ended block is an object even without an image to draw, so that the run closes the cells that the edit
// phase keeps from the tools.
void StageMapReader::ReadMatterEnd(MapTextScanner&) {
  if (MatterRecord* slot = CurrentSlot()) slot->used = true;
}

void StageMapReader::ReadGates(MapTextScanner& line) {
  const std::optional<int32_t> count = line.NextNumber();
  if (!count) return;
  const std::vector<uint32_t> colours = DrawGateColours(*count, random_);
  // A zero or negative count reads nothing; a short list ends the loop with the pairs read so far
  // kept.
  for (int i = 0; i < *count; ++i) {
    const std::optional<std::array<int32_t, 4>> ends = ReadNumbers<4>(text_);
    if (!ends) return;
    const auto [ax, ay, bx, by] = *ends;
    const IntPoint a{ax, ay};
    const IntPoint b{bx, by};
    // Both ends must be gate cells of the lower grid, so gate lines only work after that grid; a
    // skipped pair has still used up its four numbers.
    if (!IsGateCell(a) || !IsGateCell(b)) continue;
    // Pair i takes colour i modulo the number drawn: with 3 colours, pair 4 takes colour 1.
    const uint32_t colour = colours[static_cast<size_t>(i) % colours.size()];
    // Each end records its partner; a cell named by two pairs keeps the later one.
    map_.gates.At(a.x, a.y) = {true, a.x, a.y, b.x, b.y, kGateTile, colour};
    map_.gates.At(b.x, b.y) = {true, b.x, b.y, a.x, a.y, kGateTile, colour};
  }
}

void StageMapReader::ReadMaxUse(size_t tool, MapTextScanner& line) {
  if (const std::optional<int32_t> maximum = line.NextNumber()) {
    // For example 1500 is stored as 999 and -3 as 0.
    map_.tool_uses[tool].maximum = std::clamp(*maximum, 0, kMaxToolUses);
  }
}

void StageMapReader::ReadPoint(MapTextScanner& line, IntPoint& point) {
  ReadValue(line, point.x);
  ReadValue(line, point.y);
}

void StageMapReader::ReadValue(MapTextScanner& line, int& value) {
  if (const std::optional<int32_t> number = line.NextNumber()) value = *number;
}

bool StageMapReader::IsGateCell(IntPoint cell) const {
  return map_.Contains(cell) && map_.lower.At(cell.x, cell.y).kind == CellKind::kGate;
}

MatterRecord* StageMapReader::CurrentSlot() {
  // current_slot_ starts at 0, so data seen before any object line fills slot 0.
  return current_slot_ < 0 ? nullptr : &map_.matters[static_cast<size_t>(current_slot_)];
}

}  // namespace

std::optional<StageMap> ReadStageMap(std::string_view text, plat::Random& random, plat::Trace& trace) {
  StageMap map;
  // A refused file gives nothing, and whatever was read is discarded with the local map.
  if (!ReadStageMap(text, random, trace, map)) return std::nullopt;
  return map;
}

bool ReadStageMap(std::string_view text, plat::Random& random, plat::Trace& trace, StageMap& map) {
  return StageMapReader(text, random, trace, map).Read();
}
