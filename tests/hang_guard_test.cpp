// The hang guard, in children of the test's own: it ends one whose guarded
// thread waits for nothing, or spins through its CPU time; never one that is
// merely slow or starved of the CPU, whatever the time that passed.
#include "tests/hang_guard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/sdl/progress_wait.h"
#include "tests/spin.h"

namespace {

using Clock = std::chrono::steady_clock;

void SpinByTheClock(std::chrono::seconds span) {
  for (const Clock::time_point until = Clock::now() + span; Clock::now() < until;) {}
}

TEST(HangGuard, EndsABlockedOrSpinningThreadNeverASlowOrStarvedOne) {
  const struct {
    const char* what;
    void (*guarded)();
    int cpuSeconds;    // the guard's; its idle span is 1 s
    const char* says;  // nullptr: it lets the thread finish
  } cases[] = {
      {"blocked", [] { pause(); }, 30, "guarded (blocked, gaining no CPU time, for 1 s): "},
      {"spinning", [] { SpinForEver(); }, 1, "guarded (spinning through 1 s of CPU time): "},
      {"working now and then",
       [] {
         for (int round = 1; round <= 6; ++round) {
           std::this_thread::sleep_for(std::chrono::milliseconds(600));
           SpinFor(0.02 * round);
         }
       },
       30, nullptr},
      {"starved of the CPU",
       [] {
         StarveThisThread();
         SpinByTheClock(std::chrono::seconds(4));
       },
       30, nullptr},
  };
  const Hog hog;  // what starves a thread
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    const pid_t child = fork();
    if (child == 0) {
      dup2(said[1], STDERR_FILENO);
      {
        const HangGuard guard(1, c.cpuSeconds, "guarded");
        c.guarded();
      }
      _exit(0);
    }
    close(said[1]);
    ASSERT_GT(child, 0);
    std::string told;
    ProgressWait end("the guarded child's end", {child});
    const int status = end.Reap(child, [&](int ms) {
      char buffer[512];
      pollfd ready{said[0], POLLIN, 0};
      if (poll(&ready, 1, ms) == 1 && (ready.revents & POLLIN)) {
        const ssize_t got = read(said[0], buffer, sizeof buffer);
        if (got > 0) told.append(buffer, static_cast<size_t>(got));
      }
    });
    close(said[0]);
    ASSERT_TRUE(WIFEXITED(status)) << end.Failure();
    EXPECT_EQ(WEXITSTATUS(status), c.says ? 1 : 0) << told;
    EXPECT_EQ(told.rfind(c.says ? c.says : "", 0), 0u) << told;
    if (!c.says) {
      EXPECT_EQ(told, "");
    }
  }
}

}  // namespace
