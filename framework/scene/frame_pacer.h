#pragma once

#include <cstdint>

#include "platform/clock.h"

// Spaces frames on the millisecond clock. Paced at a rate, each frame's turn falls 1000 / rate ms after the
// one before, counted from where pacing started, so frame lengths only alternate between the two whole
// milliseconds around that length. A frame that ends more than a whole frame late starts the count again
// instead of hurrying the next ones.
class FramePacer {
 public:
  explicit FramePacer(plat::Clock& clock) : clock_(clock) {}

  // Called after each frame, which started at `frame_start` on the clock. At `frames_per_second` sleeps
  // until the next frame's turn; at 0 (the display paces) only until the clock has moved on from
  // `frame_start`, so that no two frames start in the same millisecond.
  void Wait(int frames_per_second, uint32_t frame_start);

 private:
  plat::Clock& clock_;
  int rate_ = 0;
  uint32_t origin_ = 0;  // the clock where the count of frames started
  int64_t frames_ = 0;   // frames counted since then
};
