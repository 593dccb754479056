/*
 * Inspects rendered frames and builds test textures. FindChanged boxes the pixels that differ from
 * a background. Spans and SamePixels turn that box or a whole image into gtest assertions that
 * explain a failure. MixedAlphaImage builds a texture and LargestChannelDifference compares two
 * images. Every image is read as packed ARGB words, row by row, at index y * width + x.
 */
#include "frame_probe.h"

#include <algorithm>
#include <cstdlib>
#include <ios>
#include <iterator>

namespace testing_support {

ChangedArea FindChanged(const plat::Image& frame, uint32_t background) {
  ChangedArea area;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (frame.At(x, y) == background) continue;
      // The first differing pixel seeds the box; otherwise the default zero corner would pull left
      // and top to 0 whatever the frame holds.
      if (area.pixels == 0) area = {x, y, x + 1, y + 1, 0};
      area.left = std::min(area.left, x);
      area.top = std::min(area.top, y);
      area.right = std::max(area.right, x + 1);
      area.bottom = std::max(area.bottom, y + 1);
      ++area.pixels;
    }
  }
  return area;
}

testing::AssertionResult Spans(const ChangedArea& area, const plat::Rect& bounds) {
  // An empty area never succeeds, even against a rectangle whose fields it matches one by one.
  if (area.left == bounds.left && area.top == bounds.top && area.right == bounds.right &&
      area.bottom == bounds.bottom && !area.Empty()) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "changed pixels span (" << area.left << ", " << area.top << ") to ("
                                     << area.right << ", " << area.bottom << "), " << area.pixels
                                     << " of them, instead of (" << bounds.left << ", " << bounds.top << ") to ("
                                     << bounds.right << ", " << bounds.bottom << ")";
}

testing::AssertionResult SamePixels(const plat::Image& actual, const plat::Image& expected) {
  // The size check comes first because the loop below indexes expected by positions taken from
  // actual.
  if (actual.width != expected.width || actual.height != expected.height) {
    return testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << " instead of "
                                       << expected.width << "x" << expected.height;
  }
  int differing = 0;
  size_t first = 0;
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    if (actual.pixels[i] == expected.pixels[i]) continue;
    // Only the first differing index is kept; for width 640, index 1925 reports as (1925 % 640,
    // 1925 / 640) = (5, 3).
    if (differing++ == 0) first = i;
  }
  if (differing == 0) return testing::AssertionSuccess();
  const int x = static_cast<int>(first % actual.width);
  const int y = static_cast<int>(first / actual.width);
  return testing::AssertionFailure() << differing << " pixels differ, the first at (" << x << ", " << y
                                     << "): " << std::hex << actual.pixels[first] << " instead of "
                                     << expected.pixels[first];
}

plat::Image MixedAlphaImage(int width, int height) {
  plat::Image image = SolidImage(width, height, 0);
  constexpr uint32_t kAlphas[] = {0xFF, 0x80, 0x00, 0xFF, 0x40, 0xC0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Alpha steps every three columns and shifts by one entry per row, e.g. (4, 1) takes entry
      // (1 + 1) % 6 = 2, fully transparent; red follows x and green follows y, so neighbouring
      // texels differ.
      const uint32_t alpha = kAlphas[(x / 3 + y) % std::size(kAlphas)];
      image.pixels[static_cast<size_t>(y) * width + x] =
          alpha << 24 | static_cast<uint32_t>(x * 7 % 256) << 16 | static_cast<uint32_t>(y * 11 % 256) << 8 | 0x60;
    }
  }
  return image;
}

int LargestChannelDifference(const plat::Image& a, const plat::Image& b, int* pixels_apart) {
  int largest = 0;
  if (pixels_apart) *pixels_apart = 0;
  // Loops over the pixels of a, so b must hold at least as many.
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const uint32_t p = a.pixels[i];
    const uint32_t q = b.pixels[i];
    const int difference = std::max({std::abs(Red(p) - Red(q)), std::abs(Green(p) - Green(q)),
                                     std::abs(Blue(p) - Blue(q)), std::abs(Alpha(p) - Alpha(q))});
    largest = std::max(largest, difference);
    if (pixels_apart && difference > 0) ++*pixels_apart;
  }
  return largest;
}

}  // namespace testing_support
