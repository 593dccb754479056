// The editor's view of the 100x100 map of the data set, drawn by the editor's own objects over fake services
// on SDL's software renderer, against the same quads handed to SDL one call each; and the fill tool over a
// whole 100x100 map, edges and all, against a plain breadth-first fill of a grid of the same size.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "editor/control_ids.h"
#include "editor/editor_app.h"
#include "editor/map_edit_scene.h"
#include "editor/model/tool_choice.h"
#include "framework/graphics/graphics_device.h"
#include "platform/bench/capturing_renderer.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_editor_shell.h"
#include "platform/fakes/scripted_random.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace {

// Every quad of the view is upright, which SDL turns into the same copies the view makes, so the view can at
// best match raw SDL; this bounds what the editor adds to those copies, its own work of choosing them
// included (a fifth to a third on a busy machine).
constexpr double kViewRatioLimit = 1.5;
// The fill also lays the edges of every cell it fills, which the plain fill does not.
constexpr double kFillRatioLimit = 5;
constexpr int kSide = 100;
constexpr uint32_t kFrameMillis = 16;
constexpr char kHundredMap[] = "hundred.vmz";

// The started editor over fakes in the data set's folder, with the 100x100 map open through its menu, drawing
// its view through a capturing renderer.
class Editor {
 public:
  Editor() {
    shell_.SetRendererFactory([this] {
      auto renderer = std::make_unique<plat::bench::CapturingRenderer>(
          plat::sdl::SdlRenderer::InMemory(plat::sdl::kTextFontPath, shell_.View().Width(), shell_.View().Height()));
      renderer_ = renderer.get();
      return renderer;
    });
    app_->Init();
    dialogs_.QueueOpenFile(plat::PickedFile{data_ / "mapdata", kHundredMap});
    shell_.Click(control::kOpen);
    app_->HandleUserEvents();
    if (!GetMapEditScene()->Document().IsFileOpen()) std::abort();
    for (int i = 0; i < 3; ++i) {
      clock_.Advance(kFrameMillis);
      app_->Frame();
    }
    renderer_->Capture(true);
    DrawFrame();
    renderer_->Capture(false);
  }
  ~Editor() { app_->Release(); }

  // The view as a frame draws it, without the frame's update and its changing timing text.
  void DrawFrame() {
    GetGraphics()->BeginFrame();
    GetMapEditScene()->Render();
    GetGraphics()->EndFrame();
  }
  void DrawRawFrame() { renderer_->DrawCapturedRaw(GraphicsDevice::kEditorClearColor); }
  double Quads() const { return static_cast<double>(renderer_->Captured().size()); }

 private:
  const std::filesystem::path data_ = TUNNELIX_DATA_DIR;
  plat::FakeClock clock_;
  plat::ScriptedRandom random_;
  plat::FakeEditorShell shell_;
  plat::FakeDialogs dialogs_;
  plat::Files files_{data_};
  plat::CapturedTrace trace_;
  std::unique_ptr<EditorApp> app_ =
      std::make_unique<EditorApp>(plat::EditorServices{clock_, random_, shell_, dialogs_, files_, trace_}, data_);
  plat::bench::CapturingRenderer* renderer_ = nullptr;
};

Editor& TheEditor() {
  static Editor editor;
  return editor;
}

void ViewFrame(benchmark::State& state) {
  for (auto _ : state) TheEditor().DrawFrame();
  state.counters["quads"] = TheEditor().Quads();
}

void ViewFrameRawSdl(benchmark::State& state) {
  for (auto _ : state) TheEditor().DrawRawFrame();
  state.counters["quads"] = TheEditor().Quads();
}

// The fill tool from the top left corner over a new map, taking turns between two kinds, so that every fill
// covers all of the map.
void FillTool(benchmark::State& state) {
  plat::ScriptedRandom random;
  MapDocument document(random);
  document.NewMap(kSide, kSide);
  const std::array<CellKind, 2> kinds = {CellKind::kStone, CellKind::kMud};
  size_t turn = 0;
  for (auto _ : state) {
    const ToolChoice fill{.kind = kinds[turn++ % kinds.size()], .mode = ToolMode::kFill};
    document.ApplyTool(0, 0, document.PickKind(0, 0), fill, false);
  }
}

// Breadth first over a grid of kinds, four neighbours each, taking turns between two kinds in the same way.
void PlainFill(benchmark::State& state) {
  std::vector<uint8_t> grid(kSide * kSide, 0);
  std::vector<int> queue;
  queue.reserve(grid.size());
  uint8_t kind = 1;
  for (auto _ : state) {
    const uint8_t replaced = grid[0];
    kind = kind == 1 ? 2 : 1;
    queue.assign(1, 0);
    grid[0] = kind;
    for (size_t next = 0; next < queue.size(); ++next) {
      const int x = queue[next] % kSide;
      const int y = queue[next] / kSide;
      const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& [nx, ny] : neighbours) {
        if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide || grid[ny * kSide + nx] != replaced) continue;
        grid[ny * kSide + nx] = kind;
        queue.push_back(ny * kSide + nx);
      }
    }
    benchmark::DoNotOptimize(grid.data());
  }
}

BENCHMARK(ViewFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewFrameRawSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(FillTool)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainFill)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  reporter.RunAll(argc, argv);
  const bool view_ok =
      reporter.Check("editor view of a 100x100 map / raw SDL", "ViewFrame", "ViewFrameRawSdl", kViewRatioLimit);
  const bool fill_ok = reporter.Check("fill over a 100x100 map / plain fill", "FillTool", "PlainFill", kFillRatioLimit);
  return view_ok && fill_ok ? 0 : 1;
}
