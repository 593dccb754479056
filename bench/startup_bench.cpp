// The game's start as a player meets it: once in a process that has never started the game, so that every
// page its files and pictures take is new to that process. Each iteration runs in a new child of this process,
// which itself never starts the game nor reads the data: everything Init does up to the logo scene (which
// loads every picture of the program) over fake services on SDL's software renderer, then the release. The
// baseline's child reads each file of the data folder once, the least any start that looks at the whole data
// set could cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "bench/new_process.h"
#include "bench/plain_read.h"
#include "bench/ratio_reporter.h"
#include "game/game_app.h"
#include "game/scene_factory.h"
#include "platform/fakes/fake_platform.h"
#include "platform/sdl/render/sdl_renderer.h"

namespace {

// The start decodes each picture it reads, once, into new memory that its texture then keeps: on top of the
// baseline's read, a pass over every picture and the pages that hold its pixels. With those pages made at once,
// on huge pages, the start took 0.7 to 0.9 times the baseline on an idle machine; made one fault at a time, as
// plain std::allocator leaves them, 2.1 to 2.2.
constexpr double kRatioLimit = 1.5;

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = TUNNELIX_DATA_DIR;
  return folder;
}

void GameStart(benchmark::State& state) {
  TimeEachInNewProcess(state, [] {
    plat::FakePlatform platform(DataFolder());
    platform.window.SetRendererFactory([] { return plat::sdl::SdlRenderer::InMemory(); });
    GameApp app(platform.services, MakeGameScene);
    const bool started = app.Init();
    app.Release();
    return started;
  });
}

// Every regular file under the data folder, each opened, read whole into a buffer of its size and closed.
void ReadDataFolder(benchmark::State& state) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  TimeEachInNewProcess(state, [&] {
    return std::all_of(files.begin(), files.end(),
                       [](const std::filesystem::path& file) { return PlainReadWhole(file.c_str()); });
  });
}

BENCHMARK(GameStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDataFolder)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  reporter.RunAll(argc, argv);
  return reporter.Check("the game's start / reading the data folder, each in a new process", "GameStart",
                        "ReadDataFolder", kRatioLimit)
             ? 0
             : 1;
}
