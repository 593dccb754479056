// The game's start over fake services on SDL's software renderer: everything Init does up to the logo scene,
// which loads every picture of the program, then the release. The baseline reads each file of the data
// folder once, the least any start that looks at the whole data set could cost.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "game/game_app.h"
#include "game/scene_factory.h"
#include "platform/fakes/fake_platform.h"
#include "platform/sdl/render/sdl_renderer.h"

namespace {

// The start decodes each picture it reads, once, into the memory that its texture then keeps: one more pass
// over every picture than reading it. Like the baseline's buffers, that memory is new only in the first
// start: later starts find the blocks that earlier ones gave back, their pages made.
constexpr double kRatioLimit = 2;

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = TUNNELIX_DATA_DIR;
  return folder;
}

void GameStart(benchmark::State& state) {
  for (auto _ : state) {
    plat::FakePlatform platform(DataFolder());
    platform.window.SetRendererFactory([] { return plat::sdl::SdlRenderer::InMemory(); });
    GameApp app(platform.services, MakeGameScene);
    if (!app.Init()) state.SkipWithError("the game did not start");
    app.Release();
  }
}

// Every regular file under the data folder, each opened, read whole into a buffer of its size and closed.
void ReadDataFolder(benchmark::State& state) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  for (auto _ : state) {
    for (const std::filesystem::path& file : files) {
      const int fd = ::open(file.c_str(), O_RDONLY);
      struct stat status {};
      ::fstat(fd, &status);
      std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
      if (::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        state.SkipWithError("short read");
      ::close(fd);
      benchmark::DoNotOptimize(bytes.data());
    }
  }
}

BENCHMARK(GameStart)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDataFolder)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  reporter.RunAll(argc, argv);
  return reporter.Check("the game's start / reading the data folder", "GameStart", "ReadDataFolder", kRatioLimit) ? 0
                                                                                                                  : 1;
}
