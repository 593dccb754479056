/*
 * Places the fixed-size frame on an output and maps points and movements from the output back into
 * frame pixels.
 */
#include "platform/sdl/render/frame_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/renderer.h"

namespace plat::sdl {

FrameFit FitFrame(int output_width, int output_height) {
  if (output_width <= 0 || output_height <= 0) return {0, 0, kFrameWidth, kFrameHeight};
  const double scale =
      std::min(static_cast<double>(output_width) / kFrameWidth, static_cast<double>(output_height) / kFrameHeight);
  // An output of 1280x720 gives scale 1.5 and a 960x720 frame at x 160; the min keeps rounding
  // from passing the output.
  const int width = std::min(output_width, static_cast<int>(std::lround(kFrameWidth * scale)));
  const int height = std::min(output_height, static_cast<int>(std::lround(kFrameHeight * scale)));
  return {(output_width - width) / 2, (output_height - height) / 2, width, height};
}

PointF ToFrameDelta(const FrameFit& fit, float dx, float dy) {
  return {dx * kFrameWidth / fit.width, dy * kFrameHeight / fit.height};
}

PointF ToFramePoint(const FrameFit& fit, float x, float y) { return ToFrameDelta(fit, x - fit.x, y - fit.y); }

}  // namespace plat::sdl
