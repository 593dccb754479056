// The rim pieces the map's edge layer lays over paper join without a seam: where two pieces meet, the pixels
// on either side of the border match, whichever variants the map chose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "built_data.h"

namespace {

using assets_test::Picture;

constexpr int kTile = 24, kVariants = 5;
constexpr uint32_t kPaper = 0xF0DFB4;  // a paper tone under the pieces
constexpr int kTolerance = 48;

// The atlas pixel of a tile code laid over paper, as the player sees it.
uint32_t Seen(int code, int x, int y) {
  const plat::Image& atlas = Picture("map.dds");
  const uint32_t pixel = atlas.At(code % 20 * kTile + x, code / 20 * kTile + y);
  const uint32_t alpha = pixel >> 24;
  uint32_t seen = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t over = (pixel >> shift) & 0xFF, under = (kPaper >> shift) & 0xFF;
    seen |= ((over * alpha + under * (255 - alpha)) / 255) << shift;
  }
  return seen;
}

int Difference(uint32_t a, uint32_t b) {
  int largest = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    largest =
        std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  }
  return largest;
}

// Two pieces side by side (`across` true: first left of second) or stacked (first above second), compared
// along their common border over `span` pixels from `from`.
struct Joint {
  const char* what;
  int first_code, second_code;
  bool across;
  int from, span;
};

TEST(EdgeSeams, NeighbouringRimPiecesMatchAlongTheirBorder) {
  const Joint joints[] = {
      {"north rims side by side", 40, 40, true, 0, 8},
      {"south rims side by side", 60, 60, true, 16, 8},
      {"west rims stacked", 80, 80, false, 0, 8},
      {"east rims stacked", 100, 100, false, 16, 8},
      {"east rim above a north-east inner corner", 100, 120, false, 16, 8},
      {"north-east inner corner left of a north rim", 120, 40, true, 0, 8},
      {"east rim below a south-east inner corner", 105, 100, false, 16, 8},
      {"north-west outer corner left of a north rim", 170, 40, true, 0, 8},
      {"north-west outer corner above a west rim", 170, 80, false, 0, 8},
      {"south-east outer corner below an east rim", 100, 130, false, 16, 8},
  };
  for (const Joint& joint : joints) {
    for (int first = 0; first < kVariants; ++first) {
      for (int second = 0; second < kVariants; ++second) {
        int worst = 0;
        for (int i = joint.from; i < joint.from + joint.span; ++i) {
          const uint32_t a = joint.across ? Seen(joint.first_code + first, kTile - 1, i)
                                          : Seen(joint.first_code + first, i, kTile - 1);
          const uint32_t b =
              joint.across ? Seen(joint.second_code + second, 0, i) : Seen(joint.second_code + second, i, 0);
          worst = std::max(worst, Difference(a, b));
        }
        EXPECT_LE(worst, kTolerance) << joint.what << ", variants " << first << " and " << second;
      }
    }
  }
}

}  // namespace
