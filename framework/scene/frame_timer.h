#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/random.h"

// Measures the time between frames from the millisecond clock. Every motion and timer takes its step from the
// delta; the message dispatcher takes the current time from the running total.
class FrameTimer {
 public:
  FrameTimer(plat::Clock& clock, plat::Random& random);
  virtual ~FrameTimer() = default;

  // Seeds the random generator from the calendar clock and starts measuring.
  bool Init();
  // Once per frame, first thing in the frame.
  void Tick();
  void Release();

  float GetDelta() const { return delta_; }
  float GetTotalTime() const { return total_; }
  float GetFPS() const { return fps_; }
  // The millisecond clock as the last tick read it.
  uint32_t GetLastTime() const { return last_time_; }

 private:
  plat::Clock& clock_;
  plat::Random& random_;
  float total_ = 0.0f;
  float fps_ = 0.0f;
  float delta_ = 0.0f;
  float accumulator_ = 0.0f;
  int32_t frame_count_ = 0;
  uint32_t last_time_ = 0;
};
