#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace plat {

uint32_t SystemClock::Millis() {
  using namespace std::chrono;
  // Truncated to 32 bits on purpose: the counter wraps like a system tick count.
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int64_t SystemClock::CalendarSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

int SystemClock::LocalMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mon + 1;
}

void SystemClock::Sleep(uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace plat
