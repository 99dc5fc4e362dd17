// Clocks and sleep. Headless runs read a virtual clock that only the driver moves.
#pragma once
#include <cstdint>
#include <ctime>

namespace plat {

std::uint32_t TimeGetTime();   // milliseconds, wraps at 2^32
std::uint32_t GetTickCount();  // the same clock
bool QueryPerformanceFrequency(std::int64_t& countsPerSecond);
bool QueryPerformanceCounter(std::int64_t& count);
void Sleep(std::uint32_t ms);
int TimeBeginPeriod(unsigned ms);
int TimeEndPeriod(unsigned ms);
// Smallest timer period in ms the clock offers; 0 when it cannot tell.
unsigned TimerMinPeriod();

// Calendar time in seconds (headless: the seed the driver chose).
std::time_t CalendarTime();
struct SystemTime {
  int year, month, dayOfWeek, day, hour, minute, second, milliseconds;
};
SystemTime GetLocalTime();

}  // namespace plat
