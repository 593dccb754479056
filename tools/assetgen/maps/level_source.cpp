/*
 * Reads level source text into LevelSource records. ParseStageSource walks the lines while keeping
 * one LevelDraft. A 'level' line finishes the previous draft and opens a new one; keyword lines
 * fill its tool limits, name and solution; every other line is kept as a picture row. FinishLevel
 * then turns the rows into the lower cell grid through CellFor, pairs the gates, and checks the
 * start, end, size and placements before the level is kept. Each error throws std::runtime_error
 * through Fail, with a line number.
 */
#include "tools/assetgen/maps/level_source.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "stagemap/cell_kind.h"

namespace assetgen {

namespace {

// The most uses a level gives one tool, as the editor offers them.
constexpr int kMaxToolUses = 100;

// Tool names in MaxUseTable order.
constexpr std::array<std::string_view, kToolCount> kToolNames = {"dig",   "stone",  "mud", "food",
                                                                 "filth", "oneway", "mine"};

// A one-way direction: its name in solution lines, its character in a picture, and the tile it
// gives.
struct OneWayName {
  std::string_view name;
  char picture;
  int tile;
};
constexpr std::array<OneWayName, 4> kOneWays = {{{"up", '^', kOneWayTiles[0]},
                                                 {"left", '<', kOneWayTiles[1]},
                                                 {"down", 'v', kOneWayTiles[2]},
                                                 {"right", '>', kOneWayTiles[3]}}};

// Paper shows its first picture: a source fixes the ground, not its looks.
struct PictureCell {
  char picture;
  CellKind kind;
  int tile;
};
// 'S' and 'E' lay plain ground; FinishLevel records where they stand.
constexpr std::array<PictureCell, 11> kPictureCells = {{{'.', CellKind::kEmpty, kEmptyTile},
                                                        {'S', CellKind::kEmpty, kEmptyTile},
                                                        {'E', CellKind::kEmpty, kEmptyTile},
                                                        {'P', CellKind::kPaper, kPaperFirstTile},
                                                        {'#', CellKind::kStone, kStoneTile},
                                                        {'m', CellKind::kMud, kMudTile},
                                                        {'w', CellKind::kWormHole, kWormHoleTile},
                                                        {'f', CellKind::kFood, kFoodTile},
                                                        {'x', CellKind::kFilth, kFilthTile},
                                                        {'*', CellKind::kMine, kMineTile},
                                                        {'t', CellKind::kTrap, kTrapTile}}};

// Every parse error goes through here, so each message starts with its line number.
[[noreturn]] void Fail(int line, const std::string& message) {
  throw std::runtime_error("level source line " + std::to_string(line) + ": " + message);
}

int Number(const std::string& text, int line) {
  int value = 0;
  // The whole text must be a number. '12a', an empty string and a leading '+' all fail, a leading
  // '-' is read, and a value beyond int fails as out of range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) Fail(line, "'" + text + "' is not a number");
  return value;
}

std::optional<LowerShellCell> CellFor(char picture) {
  // Any digit 1 to 9 is a gate end, and PairGates later tells the pairs apart by the digit. '0'
  // matches no table, so it is an unknown cell.
  if (picture >= '1' && picture <= '9') return LowerShellCell{CellKind::kGate, kGateTile};
  for (const OneWayName& one_way : kOneWays) {
    if (one_way.picture == picture) return LowerShellCell{CellKind::kOneWay, one_way.tile};
  }
  for (const PictureCell& entry : kPictureCells) {
    if (entry.picture == picture) return LowerShellCell{entry.kind, entry.tile};
  }
  return std::nullopt;
}

std::optional<size_t> ToolNamed(std::string_view name) {
  // Returns the index into kToolNames, which is also the index used for tool_uses and kToolKinds.
  for (size_t tool = 0; tool < kToolNames.size(); ++tool) {
    if (kToolNames[tool] == name) return tool;
  }
  return std::nullopt;
}

// One level being read: its picture rows and where they began.
struct LevelDraft {
  LevelSource source;
  std::vector<std::string> rows;
  int first_line = 0;
};

// Reads words such as 'mud=3'. A word without '=' looks up the whole word and fails. Limits must
// lie in 0 to 100. A tool named twice keeps the later value, and tools not named keep whatever the
// map already holds.
void ReadTools(std::istringstream& words, int line, StageMap& map) {
  std::string word;
  while (words >> word) {
    const size_t equals = word.find('=');
    const std::optional<size_t> tool = ToolNamed(word.substr(0, equals));
    if (equals == std::string::npos || !tool) Fail(line, "unknown tool limit '" + word + "'");
    const int uses = Number(word.substr(equals + 1), line);
    if (uses < 0 || uses > kMaxToolUses) Fail(line, "tool limit '" + word + "' is out of range");
    map.tool_uses[*tool].maximum = uses;
  }
}

ToolPlacement Placement(const std::string& tool, const std::string& cell, int line) {
  ToolPlacement placement;
  // 'oneway' gives no kind here, because a placement must name its direction with one of the four
  // names below.
  if (const std::optional<size_t> index = ToolNamed(tool); index && tool != "oneway") {
    placement.kind = kToolKinds[*index];
  }
  for (const OneWayName& one_way : kOneWays) {
    // A direction name replaces the whole placement, setting both the kind and the tile for that
    // direction.
    if (one_way.name == tool) placement = {CellKind::kOneWay, one_way.tile, {}};
  }
  const size_t comma = cell.find(',');
  // An unknown tool name leaves the kind at kNone and fails here.
  if (placement.kind == CellKind::kNone || comma == std::string::npos) {
    Fail(line, "cannot read placement '" + tool + " " + cell + "'");
  }
  // Splits at the first comma: '3,4' gives x 3 and y 4, while '3,4,5' fails because '4,5' is not a
  // number.
  placement.cell = {Number(cell.substr(0, comma), line), Number(cell.substr(comma + 1), line)};
  return placement;
}

// A map's own name becomes its file name, so it may hold letters only: nothing that leaves the folder.
std::string MapName(std::istringstream& words, int line) {
  std::string name, rest;
  words >> name;
  const bool letters =
      !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
  // Any second word also fails, so 'name abc def' is rejected.
  if (!letters || (words >> rest)) Fail(line, "a map name is one word of letters");
  return name;
}

void ReadSolution(std::istringstream& words, int line, std::vector<ToolPlacement>& solution) {
  std::string tool, cell;
  while (words >> tool) {
    // Words come in pairs, a tool and then a cell; an odd word left over fails.
    if (!(words >> cell)) Fail(line, "placement '" + tool + "' has no cell");
    solution.push_back(Placement(tool, cell, line));
  }
}

// Ties the two ends of each gate pair, named by the same digit, to each other.
void PairGates(const std::map<char, std::vector<IntPoint>>& gate_ends, int line, StageMap& map) {
  // A digit seen once or three times fails. The error uses the level's first line because cells
  // keep no line of their own.
  for (const auto& [digit, ends] : gate_ends) {
    if (ends.size() != 2) Fail(line, std::string("gate ") + digit + " needs exactly two ends");
    for (size_t end = 0; end < 2; ++end) {
      const IntPoint here = ends[end];
      const IntPoint there = ends[1 - end];
      // Each end stores its own cell and the other end's cell, so either end can find its partner.
      map.gates.At(here.x, here.y) = {true, here.x, here.y, there.x, there.y, kGateTile, 0};
    }
  }
}

void FinishLevel(LevelDraft& draft) {
  StageMap& map = draft.source.map;
  const int line = draft.first_line;
  if (draft.rows.empty()) Fail(line, "level has no picture");
  // The first row fixes the width, and every later row must match it.
  map.height = static_cast<int>(draft.rows.size());
  map.width = static_cast<int>(draft.rows.front().size());
  if (map.width > kMaxMapSide || map.height > kMaxMapSide) Fail(line, "level is too large");
  // Every source level uses the one lower atlas that MakeTileAtlas paints as map.dds.
  map.lower_atlas = "map.dds";
  std::map<char, std::vector<IntPoint>> gate_ends;
  int starts = 0, ends = 0;
  for (int row = 0; row < map.height; ++row) {
    const std::string& text = draft.rows[static_cast<size_t>(row)];
    if (static_cast<int>(text.size()) != map.width) Fail(line + row + 1, "row width differs from the first");
    for (int column = 0; column < map.width; ++column) {
      const char picture = text[static_cast<size_t>(column)];
      const std::optional<LowerShellCell> cell = CellFor(picture);
      if (!cell) Fail(line + row + 1, std::string("unknown cell '") + picture + "'");
      map.lower.At(column, row) = *cell;
      // Gate cells are grouped by their digit for PairGates.
      if (cell->kind == CellKind::kGate) gate_ends[picture].push_back({column, row});
      if (picture == 'S') {
        map.start = {column, row};
        ++starts;
      }
      if (picture == 'E') {
        map.end = {column, row};
        ++ends;
      }
    }
  }
  // Counting catches a second start or end, which would otherwise just overwrite map.start or
  // map.end.
  if (starts != 1 || ends != 1) Fail(line, "level needs one start and one end");
  PairGates(gate_ends, line, map);
  // Placements are checked only now, once the size is known, so solution lines may come before or
  // after the picture.
  for (const ToolPlacement& placement : draft.source.solution) {
    if (!map.Contains(placement.cell)) Fail(line, "a placement lies outside the level");
  }
}

}  // namespace

std::vector<LevelSource> ParseStageSource(int stage, const std::string& text) {
  std::vector<LevelSource> levels;
  std::optional<LevelDraft> draft;
  // Finishing validates the draft and then moves its source out. A draft that fails throws, and
  // nothing is added.
  const auto finish = [&] {
    if (!draft) return;
    FinishLevel(*draft);
    levels.push_back(std::move(draft->source));
  };
  std::istringstream lines(text);
  std::string content;
  for (int line = 1; std::getline(lines, content); ++line) {
    // Drops a trailing carriage return, so files with Windows line endings read the same.
    if (!content.empty() && content.back() == '\r') content.pop_back();
    if (content.empty() || content.front() == ';') continue;
    std::istringstream words(content);
    std::string keyword;
    words >> keyword;
    if (keyword == "level") {
      finish();
      draft.emplace();
      draft->source.stage = stage;
      draft->first_line = line;
      if (!(words >> draft->source.level)) Fail(line, "level has no number");
    } else if (!draft) {
      Fail(line, "expected 'level'");
    } else if (keyword == "tools") {
      ReadTools(words, line, draft->source.map);
    } else if (keyword == "name") {
      draft->source.name = MapName(words, line);
    } else if (keyword == "solution") {
      ReadSolution(words, line, draft->source.solution);
    } else {
      // Any other line, spaces included, is kept as a picture row. A space is no picture
      // character, so such a row fails in FinishLevel.
      draft->rows.push_back(content);
    }
  }
  // The last level has no following 'level' line, so it is finished here.
  finish();
  return levels;
}

namespace {

std::vector<LevelSource> ReadSourceFile(const std::filesystem::path& path, int stage) {
  // Binary mode keeps the bytes as written, and the parser strips carriage returns itself.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return ParseStageSource(stage, text.str());
}

}  // namespace

std::vector<LevelSource> ReadLevelSources(const std::filesystem::path& folder, int stages) {
  std::vector<LevelSource> levels;
  for (int stage = 0; stage < stages; ++stage) {
    // Reads stage0.txt up to stage<stages - 1>.txt in order. A missing file throws, and zero
    // stages gives no levels.
    for (LevelSource& level : ReadSourceFile(folder / ("stage" + std::to_string(stage) + ".txt"), stage)) {
      levels.push_back(std::move(level));
    }
  }
  return levels;
}

std::vector<LevelSource> ReadPickedSources(const std::filesystem::path& folder, int stage) {
  // Every picked map gets the given stage number.
  std::vector<LevelSource> maps = ReadSourceFile(folder / "picked.txt", stage);
  for (const LevelSource& map : maps) {
    if (map.name.empty()) throw std::runtime_error("picked map " + std::to_string(map.level) + " has no name");
  }
  return maps;
}

// The path comes from the ASSETGEN_LEVEL_SOURCES macro.
std::filesystem::path LevelSourceFolder() { return ASSETGEN_LEVEL_SOURCES; }

}  // namespace assetgen
