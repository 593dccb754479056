#pragma once

#include "platform/geometry.h"

namespace plat::sdl {

// Where the 640x480 frame lies on an output of some size: as large as fits with its aspect kept, centred,
// the rest left as bars. In window coordinates for the mouse, in output pixels for drawing.
struct FrameFit {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// An empty output (a minimised window) keeps the frame at its own size, so that mapping never divides by 0.
FrameFit FitFrame(int output_width, int output_height);

// A point of the output in frame pixels; points outside the frame map outside 0..640 and 0..480.
PointF ToFramePoint(const FrameFit& fit, float x, float y);
// A movement on the output in frame pixels.
PointF ToFrameDelta(const FrameFit& fit, float dx, float dy);

}  // namespace plat::sdl
