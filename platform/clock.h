#pragma once

#include <cstdint>

namespace plat {

// Wall time as the game sees it: a wrapping millisecond counter, the calendar for the seed and the month.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint32_t Millis() = 0;
  virtual int64_t CalendarSeconds() = 0;
  virtual int LocalMonth() = 0;  // 1 to 12
  virtual void Sleep(uint32_t milliseconds) = 0;
};

class SystemClock final : public Clock {
 public:
  uint32_t Millis() override;
  int64_t CalendarSeconds() override;
  int LocalMonth() override;
  void Sleep(uint32_t milliseconds) override;
};

}  // namespace plat
