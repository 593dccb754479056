/*
 * Drives FramePacer under a fake clock: FrameStarts advances the clock by each frame's work and
 * then calls Wait with that frame's start. The returned starts show how frames fall on the rate's
 * grid. The tests cover work within a frame, lateness, the clock's wrap and a rate change.
 */
#include "framework/scene/frame_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/fakes/fake_clock.h"

namespace {

// Runs frames that each take the given milliseconds of work, pacing after each; returns when each frame
// started.
std::vector<uint32_t> FrameStarts(int frames_per_second, uint32_t start, const std::vector<uint32_t>& work) {
  plat::FakeClock clock;
  FramePacer pacer(clock);
  clock.SetMillis(start);
  std::vector<uint32_t> starts;
  for (const uint32_t milliseconds : work) {
    const uint32_t frame_start = clock.Millis();
    starts.push_back(frame_start);
    clock.Advance(milliseconds);
    pacer.Wait(frames_per_second, frame_start);
  }
  // The time the last wait ended is appended too, so n work entries give n + 1 times.
  starts.push_back(clock.Millis());
  return starts;
}

TEST(FramePacer, FramesFallEvenlyAtTheRate) {
  struct Case {
    const char* what;
    int rate;
    std::vector<uint32_t> work;
    std::vector<uint32_t> starts;
  };
  // At 60 the starts follow 1000 + k * 1000 / 60 rounded down: 1016, 1033, 1050. A 20 ms frame
  // stays on that grid (next start 1033). A 40 ms frame restarts the count from 1040 (then 1056).
  // At rate 0, a frame that ends in the millisecond it began waits one millisecond.
  const Case cases[] = {
      {"idle frames at 60: 16 or 17 ms each", 60, {0, 0, 0, 0, 0, 0}, {1000, 1016, 1033, 1050, 1066, 1083, 1100}},
      {"work inside the frame is not added", 60, {5, 12, 16, 3}, {1000, 1016, 1033, 1050, 1066}},
      {"one frame a little late: the next ones keep the count", 60, {20, 0, 0}, {1000, 1020, 1033, 1050}},
      {"more than a frame late: the count starts again", 60, {40, 0, 0}, {1000, 1040, 1056, 1073}},
      {"75 Hz", 75, {0, 0, 0}, {1000, 1013, 1026, 1040}},
      {"the display paces: a frame in the same millisecond waits one", 0, {0, 0, 3, 0}, {1000, 1001, 1002, 1005, 1006}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FrameStarts(c.rate, 1000, c.work), c.starts);
  }
}

TEST(FramePacer, TurnsSurviveTheClocksWrap) {
  // 0xFFFFFFF0 + 16 wraps to 0, and the next grid points, 33 and 50 ms after the start, come out
  // as 17 and 34.
  EXPECT_EQ(FrameStarts(60, 0xFFFFFFF0u, {0, 0, 0}), (std::vector<uint32_t>{0xFFFFFFF0u, 0u, 17u, 34u}));
}

TEST(FramePacer, AChangedRateCountsFromTheFrameThatBroughtIt) {
  plat::FakeClock clock;
  FramePacer pacer(clock);
  clock.SetMillis(500);
  pacer.Wait(60, 500);
  EXPECT_EQ(clock.Millis(), 516u);
  clock.Advance(4);
  pacer.Wait(30, 516);
  // The new rate counts from 516, and 1000 / 30 rounded down is 33.
  EXPECT_EQ(clock.Millis(), 549u);  // 516 + 33
}

}  // namespace
