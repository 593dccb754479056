// Frames of a stage map whose 50 object images are missing, against frames of the same map with its images
// there, both drawn by the stage world on SDL's software renderer. A failed image must not be read and
// decoded again every frame: prints the ratio of the two in one run; fails when it is above 1.2.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "framework/graphics/graphics_device.h"
#include "framework/graphics/texture_manager.h"
#include "framework/scene/frame_timer.h"
#include "game/field/stage_world.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_window.h"
#include "platform/fakes/temp_folder.h"
#include "platform/files.h"
#include "platform/images/image.h"
#include "platform/random.h"
#include "platform/sdl/render/sdl_renderer.h"
#include "platform/trace.h"

namespace {

constexpr double kRatioLimit = 1.2;
constexpr uint32_t kFrameMilliseconds = 16;
constexpr int kSide = 20;
constexpr int kObjects = 50;
constexpr int kPiecesPerObject = 8;
constexpr char kMapName[] = "objects.vmz";

// 20 by 20 empty cells under 50 objects of 8 pieces each, every object with an image of its own.
std::string MapText() {
  std::string text = "*START_POINT 0 0\n*END_POINT 19 19\n*UPPER_SHELL_COUNT 50\n";
  for (int i = 0; i < kObjects; ++i) {
    text += "*UPPER_SHELL " + std::to_string(i) + "\n\t*UPPER_SHELL_URL object" + std::to_string(i) + ".dds\n";
  }
  text += "*LOWER_SHELL_URL map.dds\n*MAX_SHELL_WIDTH_HEIGHT 20 20\n*LOWER_SHELL\n";
  for (int cell = 0; cell < kSide * kSide; ++cell) text += "2 ";
  text += "\n*MATTER_COUNT 50\n";
  for (int i = 0; i < kObjects; ++i) {
    text += "*MATTER " + std::to_string(i) + "\n\t*MATTER_DATA_COUNT 8\n\t*MATTER_DATA\n";
    for (int piece = 0; piece < kPiecesPerObject; ++piece) {
      const int cell = i * kPiecesPerObject + piece;
      text.append("\t").append(std::to_string(cell % kSide)).append(" ").append(std::to_string(cell / kSide));
      text.append(" ").append(std::to_string(piece)).append("\n");
    }
    text += "\t*REF " + std::to_string(i) + "\n*MATTER_END\n";
  }
  return text;
}

void WriteImage(const std::filesystem::path& file, int width, int height) {
  const plat::Image image{width, height, plat::Pixels(static_cast<size_t>(width) * height, 0xFF446688)};
  const std::vector<uint8_t> bytes = plat::EncodeDds(image);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A data folder with the map and its atlas, and the object images only when asked for.
class MapFolder {
 public:
  explicit MapFolder(bool with_objects) {
    std::filesystem::create_directories(Path() / "image");
    std::ofstream(Path() / kMapName, std::ios::binary) << MapText();
    WriteImage(Path() / "image" / "map.dds", 480, 240);
    for (int i = 0; with_objects && i < kObjects; ++i) {
      WriteImage(Path() / "image" / ("object" + std::to_string(i) + ".dds"), 240, 24);
    }
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  plat::TempFolder folder_{"images-bench"};
};

class StillPointer final : public FieldCursor {
 public:
  IntPoint GetPoint() const override { return {}; }
  void EmitEventEffects(int) override {}
};

// Drops the trace lines, which the missing images write once each.
class QuietTrace final : public plat::Trace {
 public:
  void Write(std::string_view, int, uint32_t, std::string_view) override {}
};

// The stage world over the folder, drawing through the graphics device into memory.
void DrawFrames(benchmark::State& state, bool with_objects) {
  const MapFolder folder(with_objects);
  plat::FakeWindow window;
  window.SetRendererFactory([] { return plat::sdl::SdlRenderer::InMemory(); });
  plat::FakeDialogs dialogs;
  GraphicsDevice graphics(window, dialogs, GraphicsDevice::kGameClearColor);
  graphics.Init(false);
  plat::Files files(folder.Path());
  QuietTrace trace;
  plat::FakeClock clock;
  TextureManager textures(files, trace, clock);
  plat::LcgRandom random;
  StillPointer pointer;
  const FrameTimer timer(clock, random);
  StageWorld world(random, files, dialogs, window, trace, pointer, timer);
  if (!world.LoadMap(kMapName)) state.SkipWithError("the map did not load");
  for (auto _ : state) {
    // Frames as the game paces them, so that the once-a-second looks at the missing files are counted too.
    clock.Advance(kFrameMilliseconds);
    graphics.BeginFrame();
    world.Render();
    graphics.EndFrame();
  }
}

void ObjectImagesMissing(benchmark::State& state) { DrawFrames(state, false); }
void ObjectImagesPresent(benchmark::State& state) { DrawFrames(state, true); }

BENCHMARK(ObjectImagesMissing)->Unit(benchmark::kMicrosecond);
BENCHMARK(ObjectImagesPresent)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  reporter.RunAll(argc, argv);
  return reporter.Check("a map with its object images missing / present", "ObjectImagesMissing", "ObjectImagesPresent",
                        kRatioLimit)
             ? 0
             : 1;
}
