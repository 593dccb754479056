/*
 * Loads and saves PNG files through stb_image, converting between its RGBA bytes and packed ARGB
 * words, and compares frames with stored golden PNGs. MatchesGolden builds the golden path from
 * the name. When UPDATE_GOLDEN is exactly "1" it rewrites that file; otherwise it loads the file,
 * checks its size and counts the pixels whose largest channel difference exceeds the tolerance. On
 * failure it writes the actual frame to the output folder for inspection, and also the expected
 * and difference images when only pixels differ.
 */
#include "golden.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame_probe.h"

namespace testing_support {
namespace {

const std::filesystem::path kGoldenFolder = TEST_GOLDEN;
const std::filesystem::path kOutputFolder = TEST_OUTPUT;

bool UpdateRequested() {
  const char* update = std::getenv("UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

int ChannelDifference(uint32_t a, uint32_t b) {
  return std::max({std::abs(Alpha(a) - Alpha(b)), std::abs(Red(a) - Red(b)), std::abs(Green(a) - Green(b)),
                   std::abs(Blue(a) - Blue(b))});
}

// Opaque red where the pixels differ beyond the tolerance, the actual frame dimmed elsewhere.
plat::Image DifferenceImage(const plat::Image& actual, const plat::Image& expected, int tolerance) {
  plat::Image difference = SolidImage(actual.width, actual.height, 0);
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    const uint32_t pixel = actual.pixels[i];
    const bool differs = ChannelDifference(pixel, expected.pixels[i]) > tolerance;
    // Dimmed pixels keep a quarter of each channel and become opaque: 0xFF80C040 becomes
    // 0xFF203010, so the red marks stand out.
    difference.pixels[i] = differs ? 0xFFFF0000u : 0xFF000000u | ((pixel >> 2) & 0x003F3F3Fu);
  }
  return difference;
}

}  // namespace

std::optional<plat::Image> LoadPng(const std::filesystem::path& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // Requesting 4 channels makes stb_image return RGBA bytes whatever the file holds; channels
  // still receives the file's own count.
  unsigned char* rgba = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (rgba == nullptr) return std::nullopt;
  plat::Image image = SolidImage(width, height, 0);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const unsigned char* p = rgba + i * 4;
    image.pixels[i] =
        static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
  }
  stbi_image_free(rgba);
  return image;
}

bool SavePng(const std::filesystem::path& path, const plat::Image& image) {
  std::vector<unsigned char> rgba;
  rgba.reserve(image.pixels.size() * 4);
  for (const uint32_t pixel : image.pixels) {
    rgba.insert(rgba.end(), {static_cast<unsigned char>(Red(pixel)), static_cast<unsigned char>(Green(pixel)),
                             static_cast<unsigned char>(Blue(pixel)), static_cast<unsigned char>(Alpha(pixel))});
  }
  std::error_code ignored;
  // Directory errors are ignored here; a folder that cannot be made shows up as a failed write
  // below.
  std::filesystem::create_directories(path.parent_path(), ignored);
  return stbi_write_png(path.c_str(), image.width, image.height, 4, rgba.data(), image.width * 4) != 0;
}

testing::AssertionResult MatchesGolden(const plat::Image& actual, std::string_view name, int tolerance) {
  const std::filesystem::path golden = kGoldenFolder / (std::string(name) + ".png");
  // Update mode skips the comparison entirely, so it succeeds for any frame that can be written.
  if (UpdateRequested()) {
    if (!SavePng(golden, actual)) return testing::AssertionFailure() << "cannot write " << golden;
    return testing::AssertionSuccess() << "rewrote " << golden;
  }
  const std::filesystem::path actual_path = kOutputFolder / (std::string(name) + ".actual.png");
  const std::optional<plat::Image> expected = LoadPng(golden);
  if (!expected) {
    SavePng(actual_path, actual);
    return testing::AssertionFailure() << "no golden image " << golden << " (run with UPDATE_GOLDEN=1); actual in "
                                       << actual_path;
  }
  if (expected->width != actual.width || expected->height != actual.height) {
    SavePng(actual_path, actual);
    return testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << " differs from golden "
                                       << expected->width << "x" << expected->height;
  }
  int differing = 0;
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    // A pixel counts only when one of its channels differs by more than the tolerance: a tolerance
    // of 6 passes a difference of 6 and fails one of 7.
    if (ChannelDifference(actual.pixels[i], expected->pixels[i]) > tolerance) ++differing;
  }
  if (differing == 0) return testing::AssertionSuccess();
  // Failure output goes only to the output folder, never to the golden folder.
  SavePng(actual_path, actual);
  SavePng(kOutputFolder / (std::string(name) + ".expected.png"), *expected);
  SavePng(kOutputFolder / (std::string(name) + ".difference.png"), DifferenceImage(actual, *expected, tolerance));
  return testing::AssertionFailure() << differing << " pixels differ from " << golden << " by more than " << tolerance
                                     << "; see " << kOutputFolder;
}

}  // namespace testing_support
