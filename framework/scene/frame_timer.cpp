#include "framework/scene/frame_timer.h"

namespace {

// A frame measured shorter than this (0 ms on the millisecond clock) is handed out as kZeroFrameDelta.
constexpr float kShortestDelta = 0.0001f;
constexpr float kZeroFrameDelta = 0.01f;
// The frame rate is computed once the accumulated time is above this, in seconds.
constexpr float kRatePeriod = 1.0f;
constexpr double kMillisPerSecond = 1000.0;

}  // namespace

FrameTimer::FrameTimer(plat::Clock& clock, plat::Random& random) : clock_(clock), random_(random) {}

bool FrameTimer::Init() {
  random_.Seed(static_cast<uint32_t>(clock_.CalendarSeconds()));
  last_time_ = clock_.Millis();
  return true;
}

void FrameTimer::Tick() {
  const uint32_t now = clock_.Millis();
  // Unsigned difference: a wrap of the clock between two ticks still gives the true small step.
  const uint32_t elapsed = now - last_time_;
  delta_ = static_cast<float>(elapsed / kMillisPerSecond);
  total_ += delta_;
  accumulator_ += delta_;
  if (delta_ < kShortestDelta) delta_ = kZeroFrameDelta;
  if (accumulator_ > kRatePeriod) {
    fps_ = static_cast<float>(frame_count_) / accumulator_;
    accumulator_ = 0.0f;
    frame_count_ = 0;
  } else {
    ++frame_count_;
  }
  last_time_ = now;
}

void FrameTimer::Release() {}
