/*
 * Checks that PadToPowerOfTwo rounds each side up to a power of two, keeps every pixel at its own
 * x and y, and fills the rest with transparent zero. It also checks that a picture whose sides are
 * already powers of two comes back holding the same pixel buffer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/images/image.h"

namespace {

using plat::Image;

// Every pixel its own opaque value, so that a pixel out of place shows.
Image Numbered(int width, int height) {
  // Pixels are appended one by one from 1 upward, each with full alpha, so no picture pixel can
  // equal the padding's 0.
  Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.pixels.push_back(0xFF000000u | static_cast<uint32_t>(i + 1));
  return image;
}

TEST(PadToPowerOfTwo, PicturesKeepTheirPixelsAtTheTopLeftOfATransparentCanvas) {
  // Each side rounds up on its own, for example {3, 5} becomes {4, 8} and {240, 240} becomes {256,
  // 256}, while 4 and 1 stay as they are.
  const struct {
    int width, height;
    int padded_width, padded_height;
  } cases[] = {{3, 5, 4, 8}, {4, 3, 4, 4}, {5, 4, 8, 4}, {1, 1, 1, 1}, {240, 240, 256, 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const Image picture = Numbered(c.width, c.height);
    const Image padded = plat::PadToPowerOfTwo(picture);
    ASSERT_EQ(padded.width, c.padded_width);
    ASSERT_EQ(padded.height, c.padded_height);
    ASSERT_EQ(padded.pixels.size(), static_cast<size_t>(c.padded_width) * c.padded_height);
    int misplaced = 0;
    for (int y = 0; y < padded.height; ++y) {
      for (int x = 0; x < padded.width; ++x) {
        // Inside the picture's own bounds the padded pixel must equal the source pixel at the same
        // x and y; anywhere else it must be 0.
        const uint32_t expected = x < c.width && y < c.height ? picture.At(x, y) : 0;
        if (padded.At(x, y) != expected) ++misplaced;
      }
    }
    EXPECT_EQ(misplaced, 0);
  }
}

TEST(PadToPowerOfTwo, APictureThatNeedsNoPaddingIsHandedBackWithoutACopy) {
  Image picture = Numbered(64, 32);
  // The address is taken before the move, so the test can see that 64 by 32, already powers of
  // two, keeps the very same storage.
  const uint32_t* const pixels = picture.pixels.data();
  const Image same = plat::PadToPowerOfTwo(std::move(picture));
  EXPECT_EQ(same.width, 64);
  EXPECT_EQ(same.height, 32);
  EXPECT_EQ(same.pixels.data(), pixels);
}

}  // namespace
