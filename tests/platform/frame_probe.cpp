#include "frame_probe.h"

#include <algorithm>
#include <ios>

namespace testing_support {

ChangedArea FindChanged(const plat::Image& frame, uint32_t background) {
  ChangedArea area;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (frame.At(x, y) == background) continue;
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
  if (actual.width != expected.width || actual.height != expected.height) {
    return testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << " instead of "
                                       << expected.width << "x" << expected.height;
  }
  int differing = 0;
  size_t first = 0;
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    if (actual.pixels[i] == expected.pixels[i]) continue;
    if (differing++ == 0) first = i;
  }
  if (differing == 0) return testing::AssertionSuccess();
  const int x = static_cast<int>(first % actual.width);
  const int y = static_cast<int>(first / actual.width);
  return testing::AssertionFailure() << differing << " pixels differ, the first at (" << x << ", " << y
                                     << "): " << std::hex << actual.pixels[first] << " instead of "
                                     << expected.pixels[first];
}

}  // namespace testing_support
