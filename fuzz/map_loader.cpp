// Loads arbitrary bytes as a map file through the stage world, then checks that the world reports what it
// did and that a loaded level keeps every limit the game relies on, also while tools are placed and undone.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "counting_dialogs.h"
#include "framework/scene/frame_timer.h"
#include "game/field/stage_world.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "platform/window.h"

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
    // An object names one of the map's images, or none when its name or index was refused.
    const bool named = slot.ref >= 0 && slot.ref < kMaxUpperImages && IsImageName(slot.image);
    Require(named || (slot.ref == -1 && slot.image.empty()), "object image");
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

// A pointer resting in the middle of the play field.
class RestingPointer final : public FieldCursor {
 public:
  IntPoint GetPoint() const override { return {240, 240}; }
  void EmitEventEffects(int) override {}
};

// Counts the quit requests of the current input.
class CountingWindow final : public plat::Window {
 public:
  bool Create(bool) override { return true; }
  bool EnterFullscreen() override { return true; }
  void SetIcon(const plat::Image&) override {}
  std::unique_ptr<plat::Renderer> CreateRenderer() override { return nullptr; }
  bool HandleEvent() override { return false; }
  bool QuitRequested() const override { return quits > 0; }
  void PostQuit() override { ++quits; }
  bool HasFocus() const override { return true; }
  plat::PointF CursorPosition() const override { return {}; }

  int quits = 0;
};

// Drops the trace lines, which a long run would otherwise pile up.
class SilentTrace final : public plat::Trace {
 public:
  void Write(std::string_view, int, uint32_t, std::string_view) override {}
};

// One world for the whole run, as the game keeps one for every level it loads.
struct Harness {
  plat::Files files;
  plat::LcgRandom random;
  CountingDialogs dialogs;
  CountingWindow window;
  SilentTrace trace;
  RestingPointer pointer;
  plat::SystemClock clock;
  const FrameTimer timer{clock, random};
  StageWorld world{random, files, dialogs, window, trace, pointer, timer};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  harness.dialogs.boxes = 0;
  harness.window.quits = 0;

  const bool loaded = harness.world.LoadMapText("map.vmz", std::string_view(reinterpret_cast<const char*>(data), size));
  Require(loaded == harness.world.IsLoaded(), "loaded flag");
  Require(harness.dialogs.boxes == (loaded ? 0 : 1), "open-error box");
  Require(harness.window.quits == (loaded ? 0 : 1), "quit request");
  if (loaded) {
    CheckLevel(harness.world);
    EditLevel(harness.world);
  }
  return 0;
}
