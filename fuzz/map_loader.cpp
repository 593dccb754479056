// Loads arbitrary bytes as a map file through the stage world, then checks that the world reports what it
// did and that a loaded level keeps every limit the game relies on, also while tools are placed and undone.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/map/stage_world.h"
#include "platform/files.h"
#include "platform/random.h"
#include "tests/map/world_doubles.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

bool InMap(const StageWorld& world, int column, int row) {
  return column >= 0 && column < world.GetWidth() && row >= 0 && row < world.GetHeight();
}

bool InRoom(int column, int row) { return column >= 0 && column < kMaxMapSide && row >= 0 && row < kMaxMapSide; }

bool IsImageName(std::string_view name) {
  constexpr std::string_view kFolder = "image\\";
  return name.starts_with(kFolder) && plat::IsBareFileName(name.substr(kFolder.size()));
}

void CheckLevel(const StageWorld& world) {
  Require(world.GetWidth() >= 1 && world.GetWidth() <= kMaxMapSide, "width");
  Require(world.GetHeight() >= 1 && world.GetHeight() <= kMaxMapSide, "height");
  Require(InMap(world, world.GetStartCell().x, world.GetStartCell().y), "start");
  Require(InMap(world, world.GetEndCell().x, world.GetEndCell().y), "end");
  Require(world.GetLowerAtlas().empty() || IsImageName(world.GetLowerAtlas()), "atlas");
  for (const MatterRecord& slot : world.GetMatters()) {
    Require(slot.points.size() <= kMaxMatterPoints, "point count");
    for (const MatterPoint& point : slot.points) {
      Require(InRoom(static_cast<int>(point.x), static_cast<int>(point.y)), "point");
    }
    Require(!slot.used || (slot.ref >= 0 && slot.ref < kMaxUpperImages && IsImageName(slot.image)), "object image");
  }
  for (int row = 0; row < kLayerSide; ++row) {
    for (int column = 0; column < kLayerSide; ++column) {
      const GateCell& gate = world.GetGates().At(column, row);
      if (!gate.used) continue;
      Require(gate.x == column && gate.y == row && InRoom(column, row), "gate cell");
      Require(InRoom(gate.partner_x, gate.partner_y), "gate partner");
    }
  }
  for (const ToolUse& use : world.GetToolUses()) {
    Require(use.maximum >= 0 && use.maximum <= 999 && use.remaining == use.maximum, "tool uses");
  }
}

// Every tool on a few cells along the diagonal, then as many undo requests.
void EditLevel(StageWorld& world) {
  constexpr CellKind kTools[] = {CellKind::kEmpty, CellKind::kStone,  CellKind::kMud, CellKind::kFood,
                                 CellKind::kFilth, CellKind::kOneWay, CellKind::kMine};
  const int cells = std::min(world.GetWidth(), world.GetHeight());
  for (int i = 0; i < 7 && i < cells; ++i) {
    const int x = (world.GetMarginX() + i) * StageWorld::kCellSize + 1;
    const int y = (world.GetMarginY() + i) * StageWorld::kCellSize + 1;
    world.SetSelectedKind(kTools[i]);
    world.PlaceTool(x, y, world.KindAt(x, y));
    world.Scroll(-StageWorld::kCellSize, -StageWorld::kCellSize);
  }
  for (int i = 0; i < 7; ++i) {
    world.FrameMove(0.2f);
    world.Undo();
  }
  world.ResetLayers();
}

struct Harness {
  Harness() : folder(MakeFolder()), files(folder) {}
  ~Harness() { std::filesystem::remove_all(folder); }

  static std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-map-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
  }

  std::filesystem::path folder;
  plat::Files files;
  plat::LcgRandom random;
  RecordingDialogs dialogs;
  RecordingWindow window;
  FakeFieldCursor cursor;
  StageWorld world{random, files, dialogs, window, cursor};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  std::ofstream(harness.folder / "map.vmz", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  harness.dialogs.messages.clear();
  harness.window.quit_posts = 0;

  const bool loaded = harness.world.LoadMap("map.vmz");
  Require(loaded == harness.world.IsLoaded(), "loaded flag");
  Require(harness.dialogs.messages.size() == (loaded ? 0u : 1u), "open-error box");
  Require(harness.window.quit_posts == (loaded ? 0 : 1), "quit request");
  if (loaded) {
    CheckLevel(harness.world);
    EditLevel(harness.world);
  }
  return 0;
}
