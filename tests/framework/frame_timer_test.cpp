/*
 * Drives FrameTimer under a fake clock and a scripted random source. Run sets the start time and
 * calls Init, then advances the clock and ticks once per step. The tests check the last delta, the
 * running total and the frames per second of the last closed period.
 */
#include "framework/scene/frame_timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/fakes/fake_clock.h"
#include "platform/fakes/scripted_random.h"

namespace {

struct TimerFixture {
  plat::FakeClock clock;
  plat::ScriptedRandom random;
  FrameTimer timer{clock, random};

  // Starts the timer at `start` ms, then ticks once after each step (ms since the previous tick).
  void Run(uint32_t start, const std::vector<uint32_t>& steps) {
    clock.SetMillis(start);
    timer.Init();
    for (uint32_t step : steps) {
      clock.Advance(step);
      timer.Tick();
    }
  }
};

// Appends times copies of step after before. Nesting builds runs such as 62 steps of 16, five of
// 0, then one 16.
std::vector<uint32_t> Repeat(uint32_t step, int times, std::vector<uint32_t> before = {}) {
  before.insert(before.end(), times, step);
  return before;
}

// The seed must equal the calendar seconds, with no draws, and one 16 ms step gives a delta of
// 0.016.
TEST(FrameTimer, InitSeedsTheGeneratorFromTheCalendarWithoutDrawing) {
  TimerFixture fixture;
  fixture.clock.SetCalendarSeconds(1'234'567);
  fixture.Run(5000, {16});
  EXPECT_EQ(fixture.random.LastSeed(), 1'234'567u);
  EXPECT_EQ(fixture.random.Draws(), 0);
  EXPECT_FLOAT_EQ(fixture.timer.GetDelta(), 0.016f);
}

struct TickCase {
  std::string name;
  uint32_t start;
  std::vector<uint32_t> steps;
  float delta;
  float total;
  float fps;
};

void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }

class FrameTimerTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(FrameTimerTicks, Step) {
  const TickCase& c = GetParam();
  TimerFixture fixture;
  fixture.Run(c.start, c.steps);
  EXPECT_NEAR(fixture.timer.GetDelta(), c.delta, 1e-6);
  EXPECT_NEAR(fixture.timer.GetTotalTime(), c.total, 1e-4);
  EXPECT_NEAR(fixture.timer.GetFPS(), c.fps, 1e-3);
}

// A tick in the same millisecond reports 0.01 but adds nothing to the total. FPS stays 0 until a
// period passes one second. At that point it is the frames before the closing one divided by the
// period. For example, 63 frames of 16 ms make 1.008 s and give 62 / 1.008. Zero-ms frames count
// as frames but add no time, giving 67 / 1.008. A single 5000 ms stall closes with no earlier
// frames, so FPS stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTimerTicks,
    ::testing::Values(TickCase{"SameMillisecondGivesTenMsAndLeavesTheTotal", 1000, {16, 0}, 0.01f, 0.016f, 0.0f},
                      TickCase{"SixtyTwoFramesOf16MsStayInThePeriod", 1000, Repeat(16, 62), 0.016f, 0.992f, 0.0f},
                      TickCase{"The63rdFrameOf16MsClosesThePeriod", 1000, Repeat(16, 63), 0.016f, 1.008f, 62 / 1.008f},
                      TickCase{"TheClosingFrameIsNotCountedInTheNextPeriod", 1000, Repeat(16, 126), 0.016f, 2.016f,
                               62 / 1.008f},
                      TickCase{"ZeroMsFramesAddNothingToThePeriod", 1000, Repeat(16, 1, Repeat(0, 5, Repeat(16, 62))),
                               0.016f, 1.008f, 67 / 1.008f},
                      TickCase{"ExactlyOneSecondDoesNotClose", 1000, Repeat(250, 4), 0.25f, 1.0f, 0.0f},
                      TickCase{"AboveOneSecondCloses", 1000, Repeat(250, 5), 0.25f, 1.25f, 4 / 1.25f},
                      TickCase{"AWrappingClockGivesTheTrueStep", 0xFFFFFFF0u, {32}, 0.032f, 0.032f, 0.0f},
                      TickCase{"ALongStallIsNotClamped", 1000, {5000}, 5.0f, 5.0f, 0.0f}),
    [](const auto& param_info) { return param_info.param.name; });

}  // namespace
