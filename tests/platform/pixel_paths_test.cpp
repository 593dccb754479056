#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/sdl/render/linear_stretch.h"
#include "platform/sdl/render/pixel_rows.h"

// The pixel loops that the target's build uses (SSE2 on x86) give exactly the pixels of the plain C++ ones
// that targets without SSE2 use.
namespace {

using plat::sdl::LinearSample;
using plat::sdl::Tint;

// Runs of wholly opaque, wholly see-through and partly see-through texels, so that groups of four pixels of
// each kind and of mixed kinds come up, with every other channel at random.
std::vector<uint32_t> MixedAlphaTexels(std::mt19937& random, int count) {
  std::vector<uint32_t> texels(static_cast<size_t>(count));
  std::uniform_int_distribution<uint32_t> any;
  std::uniform_int_distribution<int> run_length(1, 9);
  std::uniform_int_distribution<int> kind(0, 3);
  for (size_t i = 0; i < texels.size();) {
    const int run_kind = kind(random);
    for (int n = run_length(random); n > 0 && i < texels.size(); --n, ++i) {
      const uint32_t alpha = run_kind == 0 ? 0xFF : run_kind == 1 ? 0x00 : any(random) & 0xFF;
      texels[i] = alpha << 24 | (any(random) & 0xFFFFFF);
    }
  }
  return texels;
}

std::vector<uint32_t> RandomPixels(std::mt19937& random, int count) {
  std::vector<uint32_t> pixels(static_cast<size_t>(count));
  std::uniform_int_distribution<uint32_t> any;
  for (uint32_t& pixel : pixels) pixel = any(random);
  return pixels;
}

TEST(PixelPaths, RowsPutAsThePlainLoopsPutThem) {
  const uint32_t tints[] = {0xFFFFFFFF, 0xFF808080, 0x80FFFFFF, 0xC040FFFF, 0x00FFFFFF, 0xFFFFFF00, 0x01020304};
  const int counts[] = {0, 1, 3, 4, 5, 7, 64, 259};
  std::mt19937 random(7);
  for (const uint32_t tint : tints) {
    for (const bool blend : {false, true}) {
      for (const int count : counts) {
        const std::vector<uint32_t> texels = MixedAlphaTexels(random, count);
        std::vector<uint32_t> frame = RandomPixels(random, count + 1);
        std::vector<uint32_t> plain_frame = frame;
        plat::sdl::PutRow(texels.data(), frame.data(), count, Tint::OfArgb(tint), blend);
        plat::sdl::plain::PutRow(texels.data(), plain_frame.data(), count, Tint::OfArgb(tint), blend);
        EXPECT_EQ(frame, plain_frame) << std::hex << "tint " << tint << std::dec << " blend " << blend << " count "
                                      << count;
      }
    }
  }
}

TEST(PixelPaths, StretchedRowsMixAsThePlainLoopsMixThem) {
  struct Case {
    int width;
    int height;
    int target_width;
    int target_height;
  };
  const Case cases[] = {{1, 1, 5, 3}, {2, 3, 7, 9}, {16, 16, 40, 40}, {33, 17, 20, 60}, {240, 240, 37, 301}};
  std::mt19937 random(11);
  for (const Case& c : cases) {
    const std::vector<uint32_t> texels = RandomPixels(random, c.width * c.height);
    const plat::sdl::TexelView source{texels.data(), c.width, c.height, c.width};
    std::vector<LinearSample> columns = plat::sdl::LinearSamples(c.width, c.target_width, 0, c.target_width);
    // The outermost fractions too, which the samples of a whole stretch may not reach.
    columns.push_back({0, 0});
    columns.push_back({0, plat::sdl::kWholeFraction - 1});
    columns.push_back({c.width - 1, plat::sdl::kWholeFraction});
    const int count = static_cast<int>(columns.size());
    for (const LinearSample row : plat::sdl::LinearSamples(c.height, c.target_height, 0, c.target_height)) {
      std::vector<uint32_t> out(columns.size());
      std::vector<uint32_t> plain_out(columns.size());
      plat::sdl::StretchRow(source, row, columns.data(), count, out.data());
      plat::sdl::plain::StretchRow(source, row, columns.data(), count, plain_out.data());
      ASSERT_EQ(out, plain_out) << c.width << "x" << c.height << " to " << c.target_width << "x" << c.target_height
                                << ", row " << row.index << " + " << row.fraction;
    }
  }
}

}  // namespace
