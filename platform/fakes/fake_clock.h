#pragma once

#include "platform/clock.h"

namespace plat {

// A clock that only moves when a test moves it; Sleep advances it.
class FakeClock final : public Clock {
 public:
  uint32_t Millis() override { return millis_; }
  int64_t CalendarSeconds() override { return calendar_seconds_; }
  int LocalMonth() override { return month_; }
  void Sleep(uint32_t milliseconds) override { millis_ += milliseconds; }

  void SetMillis(uint32_t millis) { millis_ = millis; }
  void Advance(uint32_t milliseconds) { millis_ += milliseconds; }
  void SetCalendarSeconds(int64_t seconds) { calendar_seconds_ = seconds; }
  void SetMonth(int month) { month_ = month; }

 private:
  uint32_t millis_ = 0;
  int64_t calendar_seconds_ = 1'700'000'000;
  int month_ = 6;
};

}  // namespace plat
