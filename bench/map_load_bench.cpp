// Loading the largest map the game takes, against reading the same file with the standard library and
// splitting it into numbers. Prints the ratio of the two in one run; fails when it is above 5.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/ratio_reporter.h"
#include "framework/frame_timer.h"
#include "game/field/stage_world.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_window.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

constexpr double kRatioLimit = 5.0;
constexpr int kSide = 100;
constexpr int kGatePairs = 32;
constexpr char kMapName[] = "largest.vmz";

// 100 by 100 cells of every kind, 32 gate pairs on the first row, 50 objects of 100 points and 50 object
// images, written with CR LF line ends.
std::string LargestMapText() {
  const int kinds[] = {2, 20, 21, 22, 23, 24, 7, 27, 8, 9, 10, 11, 13, 33, 53, 73, 14, 15};
  const auto tile = [&](int column, int row) {
    if (row == 0 && column < 2 * kGatePairs) return 12;
    return kinds[(row * kSide + column) % std::size(kinds)];
  };
  std::ostringstream out;
  out << "*START_POINT 0 99\r\n*END_POINT 99 99\r\n*UPPER_SHELL_COUNT " << kMatterSlots << "\r\n";
  for (int i = 0; i < kMatterSlots; ++i)
    out << "*UPPER_SHELL " << i << "\r\n\t*UPPER_SHELL_URL object" << i << ".dds\r\n";
  out << "\r\n*LOWER_SHELL_URL\tmap.dds\r\n\r\n*MAX_SHELL_WIDTH_HEIGHT " << kSide << " " << kSide << "\r\n\r\n";
  out << "*LOWER_SHELL\r\n";
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) out << tile(column, row) << " ";
    out << "\r\n";
  }
  out << "\r\n*SIZZLE_SHELL\r\n";
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const int code = tile(column, row);
      out << (code >= 20 && code <= 24 ? "125 120 105 140 160 " : "0 -1 -1 -1 -1 ");
    }
    out << "\r\n";
  }
  out << "\r\n\r\n*MATTER_COUNT " << kMatterSlots << "\r\n\r\n";
  for (int slot = 0; slot < kMatterSlots; ++slot) {
    out << "*MATTER " << slot << "\r\n\t*MATTER_DATA_COUNT " << kMaxMatterPoints << "\r\n\t*MATTER_DATA\r\n";
    for (int point = 0; point < kMaxMatterPoints; ++point)
      out << "\t" << point << " " << slot + 1 << " " << point << "\r\n";
    out << "\t*REF " << slot << "\r\n*MATTER_END\r\n\r\n";
  }
  out << "*GATE\r\n*GATE_COUNT " << 4 * kGatePairs << "\r\n";
  for (int pair = 0; pair < kGatePairs; ++pair) out << 2 * pair << " 0 " << 2 * pair + 1 << " 0\r\n";
  for (int pair = 0; pair < kGatePairs; ++pair) out << 2 * pair + 1 << " 0 " << 2 * pair << " 0\r\n";
  out << "\r\n\r\n*MAXUSE\r\n*MAXUSE_DIG 9\r\n*MAXUSE_STONE 9\r\n*MAXUSE_MUD 9\r\n*MAXUSE_FOOD 9\r\n"
      << "*MAXUSE_DIRTY 9\r\n*MAXUSE_GO 9\r\n*MAXUSE_MINE 9\r\n*MAXUSE_END\r\n";
  return out.str();
}

// Loading asks nothing of the pointer.
class StillPointer final : public FieldCursor {
 public:
  IntPoint GetPoint() const override { return {}; }
  void EmitEventEffects(int) override {}
};

class MapFolder {
 public:
  MapFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "map-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    std::ofstream(path_ / kMapName, std::ios::binary) << LargestMapText();
  }
  ~MapFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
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
  StillPointer pointer;
  plat::FakeClock clock;
  const FrameTimer timer(clock, random);
  StageWorld world(random, files, dialogs, window, pointer, timer);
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
