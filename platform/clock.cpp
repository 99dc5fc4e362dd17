/*
 * Builds the Windows-style clock calls on the back end's monotonic microsecond clock and its
 * calendar time. Millisecond counts are the microseconds divided by 1000 and cut to 32 bits. The
 * performance counter is the microseconds themselves at a fixed frequency of one million, and the
 * timer-period calls do nothing.
 */
#include "platform/clock.h"

#include "platform/backend.h"

namespace plat {

std::uint32_t TimeGetTime() {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(detail::Current().MicroTime()) / 1000u);
}

std::uint32_t GetTickCount() { return TimeGetTime(); }

bool QueryPerformanceFrequency(std::int64_t& countsPerSecond) {
  countsPerSecond = 1000000;
  return true;
}

bool QueryPerformanceCounter(std::int64_t& count) {
  count = detail::Current().MicroTime();
  return true;
}

void Sleep(std::uint32_t ms) { detail::Current().Sleep(ms); }

int TimeBeginPeriod(unsigned) { return 0; }
int TimeEndPeriod(unsigned) { return 0; }
unsigned TimerMinPeriod() { return 1; }

std::time_t CalendarTime() { return detail::Current().CalendarTime(); }

SystemTime GetLocalTime() {
  std::time_t t = CalendarTime();
  std::tm tm = detail::Current().LocalTime(t);
  SystemTime st{};
  st.year = tm.tm_year + 1900;
  st.month = tm.tm_mon + 1;
  st.dayOfWeek = tm.tm_wday;
  st.day = tm.tm_mday;
  st.hour = tm.tm_hour;
  st.minute = tm.tm_min;
  st.second = tm.tm_sec;
  // Taken from the monotonic clock, not the calendar second, so it need not line up with it.
  st.milliseconds = static_cast<int>((detail::Current().MicroTime() / 1000) % 1000);
  return st;
}

}  // namespace plat
