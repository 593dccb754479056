/*
 * Checks that FitFrame places the 640x480 frame as the largest centred rectangle of kept aspect
 * inside a window, and that ToFramePoint and ToFrameDelta undo that placement for window
 * coordinates.
 */
#include "platform/sdl/render/frame_fit.h"

#include <gtest/gtest.h>

namespace {

using plat::sdl::FitFrame;
using plat::sdl::FrameFit;

TEST(FrameFit, FrameIsLargestCentredFitWithAspectKept) {
  // For 1280x1024 the scale is min(1280 / 640, 1024 / 480) = 2, giving 1280x960 with (1024 - 960)
  // / 2 = 32 rows of bar above; a 0x0 window yields the unscaled frame at the origin.
  const struct {
    int width, height;
    FrameFit expected;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},                                  // the window: 1:1
      {1920, 1080, {240, 0, 1440, 1080}},                            // wide desktop: bars left and right
      {1280, 1024, {0, 32, 1280, 960}},                              // tall desktop: bars above and below
      {1024, 768, {0, 0, 1024, 768}},     {0, 0, {0, 0, 640, 480}},  // minimised
  };
  for (const auto& c : cases) {
    const FrameFit fit = FitFrame(c.width, c.height);
    EXPECT_EQ(fit.x, c.expected.x) << c.width << "x" << c.height;
    EXPECT_EQ(fit.y, c.expected.y) << c.width << "x" << c.height;
    EXPECT_EQ(fit.width, c.expected.width) << c.width << "x" << c.height;
    EXPECT_EQ(fit.height, c.expected.height) << c.width << "x" << c.height;
  }
}

TEST(FrameFit, OutputPointsAndMovesMapToFramePixelsAlsoOutsideTheFrame) {
  const FrameFit fit = FitFrame(1920, 1080);  // scale 2.25, frame from x = 240
  const struct {
    float x, y, frame_x, frame_y;
  } points[] = {
      {240, 0, 0, 0},
      {1680, 1080, 640, 480},
      {960, 540, 320, 240},
      {15, -45, -100, -20},
  };
  for (const auto& p : points) {
    const plat::PointF mapped = plat::sdl::ToFramePoint(fit, p.x, p.y);
    EXPECT_FLOAT_EQ(mapped.x, p.frame_x) << p.x << "," << p.y;
    EXPECT_FLOAT_EQ(mapped.y, p.frame_y) << p.x << "," << p.y;
  }
  // A move is scaled but not shifted: 9 / 2.25 = 4, whereas the point (15, -45) above maps to (15
  // - 240) / 2.25 = -100.
  const plat::PointF move = plat::sdl::ToFrameDelta(fit, 9, -4.5f);
  EXPECT_FLOAT_EQ(move.x, 4);
  EXPECT_FLOAT_EQ(move.y, -2);
}

}  // namespace
