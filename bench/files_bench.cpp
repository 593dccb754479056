// Reading a whole file through plat::Files against one plain read of it into a buffer of its size: the largest
// map and a file as large as the biggest pictures. Both sides read the same file, warm in the page cache.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "bench/largest_map.h"
#include "bench/new_process.h"
#include "bench/plain_read.h"
#include "bench/ratio_reporter.h"
#include "platform/fakes/temp_folder.h"
#include "platform/files.h"
#include "platform/images/image.h"
#include "stagemap/stage_map.h"

namespace {

constexpr double kRatioLimit = 1.2;
constexpr char kMapName[] = "largest.vmz";
constexpr char kPictureName[] = "picture.dds";
constexpr size_t kPictureBytes = 4 * 1024 * 1024 + 128;  // a 1024x1024 picture of 32-bit texels and its header

class FileFolder {
 public:
  FileFolder() {
    std::ofstream(Path() / kMapName, std::ios::binary)
        << LargestMapText([](int slot) { return "object" + std::to_string(slot) + ".dds"; });
    std::string picture(kPictureBytes, '\0');
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 13);
    std::ofstream(Path() / kPictureName, std::ios::binary) << picture;
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  plat::TempFolder folder_{"files-bench"};
};

const FileFolder& Folder() {
  static const FileFolder folder;
  return folder;
}

// Where each read is timed: the map again and again in this process, as the game reads a map whenever a level
// starts; the picture once in each new process, so that its buffer is new memory on both sides, as it is for
// every picture that the game's start reads.
enum class Where { kThisProcess, kNewProcess };

void TimeEach(benchmark::State& state, Where where, const std::function<bool()>& read) {
  if (where == Where::kNewProcess) {
    TimeEachInNewProcess(state, read);
    return;
  }
  for (auto _ : state) {
    if (!read()) {
      state.SkipWithError("the file did not read");
      break;
    }
  }
}

void ReadAll(benchmark::State& state, Where where, const char* name, std::uintmax_t max_bytes) {
  const plat::Files files(Folder().Path());
  TimeEach(state, where, [&] {
    const std::optional<plat::FileBytes> bytes = files.ReadAll(name, max_bytes);
    if (bytes) benchmark::DoNotOptimize(bytes->data());
    return bytes.has_value();
  });
}

void PlainRead(benchmark::State& state, Where where, const char* name) {
  const std::string path = (Folder().Path() / name).string();
  TimeEach(state, where, [&] { return PlainReadWhole(path.c_str()); });
}

BENCHMARK_CAPTURE(ReadAll, Map, Where::kThisProcess, kMapName, kMaxMapFileBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainRead, Map, Where::kThisProcess, kMapName)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadAll, Picture, Where::kNewProcess, kPictureName, plat::kMaxPictureFileBytes)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainRead, Picture, Where::kNewProcess, kPictureName)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  reporter.RunAll(argc, argv);
  const bool map_ok =
      reporter.Check("reading the largest map / a plain read", "ReadAll/Map", "PlainRead/Map", kRatioLimit);
  const bool picture_ok =
      reporter.Check("reading a 4 MB picture / a plain read", "ReadAll/Picture", "PlainRead/Picture", kRatioLimit);
  return map_ok && picture_ok ? 0 : 1;
}
