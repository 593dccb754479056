#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/geometry.h"
#include "platform/images/image.h"

namespace testing_support {

inline int Alpha(uint32_t argb) { return static_cast<int>(argb >> 24); }
inline int Red(uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFF); }
inline int Green(uint32_t argb) { return static_cast<int>((argb >> 8) & 0xFF); }
inline int Blue(uint32_t argb) { return static_cast<int>(argb & 0xFF); }

// The bounding box (exclusive right and bottom) and the number of the pixels that differ from the
// background; empty when none does.
struct ChangedArea {
  int left = 0, top = 0, right = 0, bottom = 0;
  int pixels = 0;
  bool Empty() const { return pixels == 0; }
};

ChangedArea FindChanged(const plat::Image& frame, uint32_t background);

// Success when the changed pixels reach exactly to the edges of the rectangle.
testing::AssertionResult Spans(const ChangedArea& area, const plat::Rect& bounds);

// Success when both images have the same size and pixels; else says how many differ and where the first is.
testing::AssertionResult SamePixels(const plat::Image& actual, const plat::Image& expected);

// Every texel different, with see-through, half-transparent and opaque texels in every row, so that any
// other texel pick or any other blend shows.
plat::Image MixedAlphaImage(int width, int height);

// The largest difference of one channel between two images of the same size; `pixels_apart`, when given,
// counts the pixels that differ at all.
int LargestChannelDifference(const plat::Image& a, const plat::Image& b, int* pixels_apart = nullptr);

inline plat::Image SolidImage(int width, int height, uint32_t argb) {
  return {width, height, plat::Pixels(static_cast<size_t>(width) * height, argb)};
}

}  // namespace testing_support
