// The game's start as a player meets it: once in a process that has never started the game, so that every
// page its files and pictures take is new to that process. Each iteration forks a child of this process, which
// itself never starts the game nor reads the data; the child runs everything Init does up to the logo scene
// (which loads every picture of the program) over fake services on SDL's software renderer, then the release,
// and sends back the processor time it took. The baseline's child reads each file of the data folder once,
// the least any start that looks at the whole data set could cost. The wall time of each child's work is
// shown beside it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "bench/ratio_reporter.h"
#include "game/game_app.h"
#include "game/scene_factory.h"
#include "platform/fakes/fake_platform.h"
#include "platform/sdl/render/sdl_renderer.h"

namespace {

// The start decodes each picture it reads, once, into new memory that its texture then keeps: on top of the
// baseline's read, a pass over every picture and the pages that hold its pixels.
constexpr double kRatioLimit = 4;

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = TUNNELIX_DATA_DIR;
  return folder;
}

struct WorkTimes {
  double processor_seconds = 0;
  double wall_seconds = 0;
};

double ProcessorSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs `work` once in a new child of this process and returns what it took there; nullopt when the work
// failed or the child did not finish.
std::optional<WorkTimes> TimeInNewProcess(const std::function<bool()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const double processor_start = ProcessorSeconds();
    const auto wall_start = std::chrono::steady_clock::now();
    const bool done = work();
    const WorkTimes times{ProcessorSeconds() - processor_start,
                          std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count()};
    const bool sent = done && ::write(channel[1], &times, sizeof times) == sizeof times;
    ::_exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  WorkTimes times;
  const bool received = child > 0 && ::read(channel[0], &times, sizeof times) == sizeof times;
  ::close(channel[0]);
  int status = 0;
  const bool finished =
      child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!received || !finished) return std::nullopt;
  return times;
}

// Each iteration is timed by the processor time of its own new process.
void TimeEachInNewProcess(benchmark::State& state, const std::function<bool()>& work) {
  double wall_seconds = 0;
  for (auto _ : state) {
    const std::optional<WorkTimes> times = TimeInNewProcess(work);
    if (!times) {
      state.SkipWithError("the work failed in its process");
      break;
    }
    state.SetIterationTime(times->processor_seconds);
    wall_seconds += times->wall_seconds;
  }
  state.counters["wall_ms"] = benchmark::Counter(wall_seconds * 1e3, benchmark::Counter::kAvgIterations);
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
    for (const std::filesystem::path& file : files) {
      const int fd = ::open(file.c_str(), O_RDONLY);
      struct stat status {};
      ::fstat(fd, &status);
      std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
      const bool whole = ::read(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
      ::close(fd);
      if (!whole) return false;
      benchmark::DoNotOptimize(bytes.data());
    }
    return true;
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
