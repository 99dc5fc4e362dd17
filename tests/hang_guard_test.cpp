// The hang guard, in children of the test's own: it ends one whose guarded
// thread waits for nothing, naps in a loop or spins through the span of its
// own time; never one the scheduler holds back, whatever the time that passed.
#include "tests/hang_guard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "tests/progress_wait.h"
#include "tests/spin.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSpanSeconds = 1;

void Napping() {
  for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(16));
}

// How a child running `guarded` under a guard of `guardSpan` (0: the
// guard's default) ended, waited for with a span of `waitSpan`.
struct Ending {
  bool exited = false;
  int code = -1;
  std::string told;     // what it wrote
  std::string failure;  // the wait's, when it gave up
};

Ending RunGuarded(void (*guarded)(), int guardSpan, int waitSpan) {
  Ending ending;
  int said[2];
  if (pipe(said) != 0) {
    ending.failure = "no pipe for the child's words";
    return ending;
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(said[1], STDERR_FILENO);
    std::optional<HangGuard> guard;
    if (guardSpan > 0)
      guard.emplace("guarded", guardSpan);
    else
      guard.emplace("guarded");
    guarded();
    guard.reset();
    _exit(0);
  }
  close(said[1]);
  if (child < 0) {
    close(said[0]);
    ending.failure = "no child";
    return ending;
  }
  ProgressWait end("the guarded child's end", {child}, waitSpan);
  const int status = end.Reap(child, [&](int ms) {
    char buffer[512];
    pollfd ready{said[0], POLLIN, 0};
    if (poll(&ready, 1, ms) == 1 && (ready.revents & POLLIN)) {
      const ssize_t got = read(said[0], buffer, sizeof buffer);
      if (got > 0) ending.told.append(buffer, static_cast<size_t>(got));
    }
  });
  close(said[0]);
  ending.exited = WIFEXITED(status);
  ending.code = ending.exited ? WEXITSTATUS(status) : -1;
  ending.failure = end.Failure();
  return ending;
}

constexpr char kEnded[] = "guarded (the guarded scope's end never came: ";

TEST(HangGuard, EndsABlockedNappingOrSpinningThreadNeverAStarvedOne) {
  const struct {
    const char* what;
    void (*guarded)();
    bool ended;
  } cases[] = {
      {"blocked", [] { pause(); }, true},
      {"napping in a loop", Napping, true},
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
    const Ending ending = RunGuarded(c.guarded, kSpanSeconds, ProgressWait::kSpanSeconds);
    ASSERT_TRUE(ending.exited) << ending.failure;
    EXPECT_EQ(ending.code, c.ended ? 1 : 0) << ending.told;
    EXPECT_EQ(ending.told.rfind(c.ended ? kEnded : "", 0), 0u) << ending.told;
    if (!c.ended) {
      EXPECT_EQ(ending.told, "");
    }
  }
}

// Every guard that names no span of its own: a default raised past a minute
// and a half fails here, since a test that hangs must say so within minutes.
TEST(HangGuard, TheDefaultSpanEndsANappingThreadWithinMinutes) {
  const Ending ending = RunGuarded(Napping, 0, 90);
  ASSERT_TRUE(ending.exited) << "the guard had not ended it: " << ending.failure;
  EXPECT_EQ(ending.code, 1) << ending.told;
  EXPECT_EQ(ending.told.rfind(kEnded, 0), 0u) << ending.told;
}

}  // namespace
