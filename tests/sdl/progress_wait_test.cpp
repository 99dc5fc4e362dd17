// The tests' wait on progress, on children of the test's own: it gives up on
// a main thread that waits for nothing while another thread of its process
// spins on, within its idle span and not after the spinner's busy span; and
// it waits on for a main thread that is merely slow, starved of the CPU, or
// waiting for a thread or a process of its own that works for it.
#include "progress_wait.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/spin.h"
#include "tests/task_stat.h"

namespace {

using Clock = std::chrono::steady_clock;

int BlockedWhileASpinnerRuns() {
  NamedThread("spinner", SpinForEver).detach();
  for (;;) pause();
}

int SpinningMain() { SpinForEver(); }

// Works a little each time it wakes, its waits shorter than the idle span.
int SlowMain() {
  for (int round = 0; round < 5; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    SpinFor(0.05 * (round + 1));
  }
  return 0;
}

// Runnable all along but given next to no CPU time (behind the test's Hog),
// no other thread of its own gaining any. It ends by the clock.
int StarvedMain() {
  StarveThisThread();
  for (const Clock::time_point until = Clock::now() + std::chrono::seconds(6); Clock::now() < until;) {}
  return 0;
}

// Joins a thread that works for it, within the helpers' span.
int JoiningAWorker() {
  NamedThread("worker", [] { SpinFor(3); }).join();
  return 0;
}

// Waits for a process it started, which works for it.
int WaitingForItsChild() {
  const pid_t child = fork();
  if (child == 0) {
    SpinFor(4);
    _exit(0);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

struct Case {
  const char* what;
  int (*body)();
  bool givesUp;
  ProgressWait::Spans spans;
};

ProgressWait::Spans Spans(int idle, int busy, int helper) {
  ProgressWait::Spans spans;
  spans.idleSeconds = idle;
  spans.busySeconds = busy;
  spans.helperSeconds = helper;
  return spans;
}

TEST(ProgressWait, GivesUpOnAnIdleMainThreadAndWaitsForOneThatIsSlowStarvedOrHelped) {
  const Case cases[] = {
      {"a main thread blocked while another thread spins", BlockedWhileASpinnerRuns, true, Spans(2, 30, 1)},
      {"a main thread spinning", SpinningMain, true, Spans(2, 2, 1)},
      {"a main thread that works now and then", SlowMain, false, Spans(2, 30, 1)},
      {"a main thread starved of the CPU", StarvedMain, false, Spans(2, 30, 1)},
      {"a main thread joining a thread that works", JoiningAWorker, false, Spans(2, 30, 5)},
      {"a main thread waiting for a process it started", WaitingForItsChild, false, Spans(2, 30, 1)},
  };
  const Hog hog;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const pid_t child = fork();
    if (child == 0) _exit(c.body());
    ASSERT_GT(child, 0);
    ProgressWait wait(c.what, {child}, c.spans);
    // A wait that is to give up does so within the helpers' span and the idle
    // span: its child can have no more CPU time than the time that passed
    // (taken twice over, for the rounds of a look held up), where the busy
    // span would give it thirty seconds. Past that, this test stops the wait.
    const long most = (2 * (c.spans.helperSeconds + c.spans.idleSeconds) + 1) * TicksPerSecond();
    int status = 0;
    bool overran = false;
    const bool ended = wait.Until([&](int) {
      overran = c.givesUp && ReadProcess(child).ticks > most;
      return overran || waitpid(child, &status, WNOHANG) == child;
    });
    if (!ended || overran) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    EXPECT_EQ(!ended, c.givesUp) << (overran ? "still waiting when its child had had CPU time enough\n" : "")
                                 << wait.Failure();
    if (!c.givesUp) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
      continue;
    }
    if (ended) continue;
    // What it waited for, the process and its threads, and why.
    const std::string& failure = wait.Failure();
    EXPECT_EQ(failure.rfind(std::string(c.what) + " never came: ", 0), 0u) << failure;
    EXPECT_NE(failure.find("(" + std::to_string(child) + ") ["), std::string::npos) << failure;
    if (c.spans.busySeconds > c.spans.idleSeconds) {
      EXPECT_NE(failure.find("spinner R"), std::string::npos) << failure;
      EXPECT_NE(failure.find("none ran, could run or gained CPU time for 2 s"), std::string::npos) << failure;
    } else {
      EXPECT_NE(failure.find("their main threads had 2 s of CPU time toward it"), std::string::npos) << failure;
    }
  }
}

}  // namespace
