/*
 * Sleeps after each frame so frames start on a fixed schedule counted from an origin, restarting
 * that schedule when the rate changes or a frame runs more than one frame late.
 */
#include "framework/scene/frame_pacer.h"

namespace {

constexpr int64_t kMillisPerSecond = 1000;

}  // namespace

void FramePacer::Wait(int frames_per_second, uint32_t frame_start) {
  if (frames_per_second != rate_) {
    rate_ = frames_per_second;
    origin_ = frame_start;
    frames_ = 0;
  }
  const uint32_t now = clock_.Millis();
  if (rate_ > 0) {
    ++frames_;
    // Example: at rate 60, the third frame is due 3 * 1000 / 60 = 50 ms after the origin.
    const uint32_t due = origin_ + static_cast<uint32_t>(frames_ * kMillisPerSecond / rate_);
    // Signed: the turn may lie behind; the clock's wrap cancels out.
    const auto wait = static_cast<int32_t>(due - now);
    if (wait > 0) {
      clock_.Sleep(static_cast<uint32_t>(wait));
      return;
    }
    if (-static_cast<int64_t>(wait) * rate_ > kMillisPerSecond) {
      origin_ = now;
      frames_ = 0;
    }
  }
  if (now == frame_start) clock_.Sleep(1);
}
