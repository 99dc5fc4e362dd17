// The hang guard, in children of the test's own: it ends one whose guarded
// thread waits for nothing, naps in a loop or spins through the span of its
// own time; never one the scheduler holds back, whatever the time that passed.
#include "tests/hang_guard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/progress_wait.h"
#include "tests/spin.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSpanSeconds = 1;

TEST(HangGuard, EndsABlockedNappingOrSpinningThreadNeverAStarvedOne) {
  const struct {
    const char* what;
    void (*guarded)();
    bool ended;
  } cases[] = {
      {"blocked", [] { pause(); }, true},
      {"napping in a loop",
       [] {
         for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(16));
       },
       true},
      {"spinning", [] { SpinForEver(); }, true},
      {"starved of the CPU",
       [] {
         StarveThisThread();
         for (const Clock::time_point until = Clock::now() + std::chrono::seconds(4 * kSpanSeconds);
              Clock::now() < until;) {}
       },
       false},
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
        const HangGuard guard("guarded", kSpanSeconds);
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
    EXPECT_EQ(WEXITSTATUS(status), c.ended ? 1 : 0) << told;
    EXPECT_EQ(told.rfind(c.ended ? "guarded (the guarded scope's end never came: " : "", 0), 0u) << told;
    if (!c.ended) {
      EXPECT_EQ(told, "");
    }
  }
}

}  // namespace
