/*
 * Only when SHOOTER_STATS is set, prints to stderr the milliseconds since the process started and
 * the calling thread's CPU time. The start time comes from /proc/self/stat and is compared with
 * the boot-time clock.
 */
#include "platform/sdl/start_report.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat::detail {

void ReportStartUp() {
  if (!std::getenv("SHOOTER_STATS")) return;
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return;
  char buffer[1024] = {};
  size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
  std::fclose(f);
  buffer[n] = 0;
  // Field 22, the start in clock ticks since boot, counted after the name's closing parenthesis.
  const char* p = std::strrchr(buffer, ')');
  unsigned long long start = 0;
  // Counting begins at field 2 on the ')', and each space steps one field. The loop ends just
  // after the space that opens field 22, at its first digit.
  for (int field = 2; p && *p && field < 22; ++p)
    if (*p == ' ') ++field;
  if (p) start = std::strtoull(p, nullptr, 10);
  timespec boot{}, cpu{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  double nowMs = static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6;
  // Clock ticks become milliseconds: 250 ticks at 100 per second give 2500 ms.
  double startMs = static_cast<double>(start) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  double cpuMs = static_cast<double>(cpu.tv_sec) * 1000.0 + static_cast<double>(cpu.tv_nsec) / 1e6;
  std::fprintf(stderr, "start-up: first frame %.0f ms after the start, game thread CPU %.0f ms\n", nowMs - startMs,
               cpuMs);
}

}  // namespace plat::detail
