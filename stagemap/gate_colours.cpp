/*
 * Draws distinct opaque gate colours, each channel one of four steps, and draws again whenever a
 * colour is already taken.
 */
#include "stagemap/gate_colours.h"

#include <algorithm>

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int kChannelSteps = 4;
constexpr uint32_t kChannelStep = 64;

uint32_t DrawColour(plat::Random& random) {
  const uint32_t red = static_cast<uint32_t>(random.Next() % kChannelSteps) * kChannelStep;
  const uint32_t green = static_cast<uint32_t>(random.Next() % kChannelSteps) * kChannelStep;
  const uint32_t blue = static_cast<uint32_t>(random.Next() % kChannelSteps) * kChannelStep;
  // Alpha sits in the top byte, then red, green and blue, so steps 1, 2 and 3 give 0xFF4080C0.
  return kOpaque + red * 65536u + green * 256u + blue;
}

}  // namespace

std::vector<uint32_t> DrawGateColours(int line_count, plat::Random& random) {
  std::vector<uint32_t> colours;
  // A negative count gives none and a count past 64 stops at 64, so a free colour always remains
  // for the redraw loop.
  const int count = std::clamp(line_count, 0, kGateColourCount);
  colours.reserve(static_cast<size_t>(count));
  while (static_cast<int>(colours.size()) < count) {
    uint32_t colour = DrawColour(random);
    while (std::find(colours.begin(), colours.end(), colour) != colours.end()) colour = DrawColour(random);
    colours.push_back(colour);
  }
  return colours;
}
