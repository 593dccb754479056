// Reading a whole file through plat::Files against one plain read of it into a buffer of its size: the largest
// map and a file as large as the biggest pictures. Both sides read the same file, warm in the page cache.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/largest_map.h"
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

void ReadAll(benchmark::State& state, const char* name, std::uintmax_t max_bytes) {
  const plat::Files files(Folder().Path());
  for (auto _ : state) {
    std::optional<plat::FileBytes> bytes = files.ReadAll(name, max_bytes);
    if (!bytes) state.SkipWithError("the file did not read");
    benchmark::DoNotOptimize(bytes->data());
  }
}

// Open, take the size, one read into a vector of that size, close: what the result of a read costs at least,
// since a vector's bytes are zeroed when it is sized.
void PlainRead(benchmark::State& state, const char* name) {
  const std::string path = (Folder().Path() / name).string();
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    ::fstat(fd, &status);
    const auto size = static_cast<size_t>(status.st_size);
    std::vector<uint8_t> buffer(size);
    if (::read(fd, buffer.data(), size) != static_cast<ssize_t>(size)) state.SkipWithError("short read");
    ::close(fd);
    benchmark::DoNotOptimize(buffer.data());
  }
}

BENCHMARK_CAPTURE(ReadAll, Map, kMapName, kMaxMapFileBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainRead, Map, kMapName)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadAll, Picture, kPictureName, plat::kMaxPictureFileBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainRead, Picture, kPictureName)->Unit(benchmark::kMicrosecond);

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
