// Loading the largest map the game takes, against reading the same file with the standard library and
// splitting it into numbers. Prints the ratio of the two in one run; fails when it is above 5.
#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/largest_map.h"
#include "bench/ratio_reporter.h"
#include "framework/scene/frame_timer.h"
#include "game/field/stage_world.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_window.h"
#include "platform/fakes/temp_folder.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace {

constexpr double kRatioLimit = 5.0;
constexpr char kMapName[] = "largest.vmz";

// Loading asks nothing of the pointer.
class StillPointer final : public FieldCursor {
 public:
  IntPoint GetPoint() const override { return {}; }
  void EmitEventEffects(int) override {}
};

// A temporary folder holding the largest map.
class MapFolder {
 public:
  MapFolder() {
    std::ofstream(Path() / kMapName, std::ios::binary)
        << LargestMapText([](int slot) { return "object" + std::to_string(slot) + ".dds"; });
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  plat::TempFolder folder_{"map-bench"};
};

const MapFolder& Folder() {
  static const MapFolder folder;
  return folder;
}

void LoadMap(benchmark::State& state) {
  plat::Files files(Folder().Path());
  plat::LcgRandom random;
  plat::FakeDialogs dialogs;
  plat::FakeWindow window;
  plat::CapturedTrace trace;
  StillPointer pointer;
  plat::FakeClock clock;
  const FrameTimer timer(clock, random);
  StageWorld world(random, files, dialogs, window, trace, pointer, timer);
  for (auto _ : state) {
    if (!world.LoadMap(kMapName)) state.SkipWithError("the map did not load");
    benchmark::DoNotOptimize(world.GetMatters());
  }
}

// The plain way: the whole file into a string, then every white-space separated word that is a number.
void ReadAndSplit(benchmark::State& state) {
  const std::filesystem::path path = Folder().Path() / kMapName;
  const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string text(std::filesystem::file_size(path), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    std::vector<int> numbers;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
      while (at < end && is_space(*at)) ++at;
      const char* word_end = at;
      while (word_end < end && !is_space(*word_end)) ++word_end;
      int value = 0;
      if (at < word_end && std::from_chars(at, word_end, value).ptr == word_end) numbers.push_back(value);
      at = word_end;
    }
    benchmark::DoNotOptimize(numbers.data());
  }
}

BENCHMARK(LoadMap)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndSplit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  reporter.RunAll(argc, argv);
  return reporter.Check("loading the map / reading and splitting it", "LoadMap", "ReadAndSplit", kRatioLimit) ? 0 : 1;
}
