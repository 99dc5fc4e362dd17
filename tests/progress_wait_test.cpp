// The tests' wait, on children of the test's own: it gives up on a child that
// does not get there within the span of its own time, whether it waits for
// nothing, naps in a loop as a program idling at its title does, or spins;
// and it waits on, past the span by the clock, for one the scheduler holds
// back, or whose thread or process working for it is held back.
#include "tests/progress_wait.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "tests/spin.h"
#include "tests/task_stat.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSpanSeconds = 2;

void SpinByTheClock(std::chrono::seconds span) {
  for (const Clock::time_point until = Clock::now() + span; Clock::now() < until;) {}
}

// Longer by the clock than the span, held back all along.
void StarvedPastTheSpan() {
  StarveThisThread();
  SpinByTheClock(std::chrono::seconds(3 * kSpanSeconds));
}

int BlockedWhileASpinnerRuns() {
  NamedThread("spinner", SpinForEver).detach();
  for (;;) pause();
}

// A frame's work, then a nap until the next, for ever.
int NappingMain() {
  for (;;) {
    SpinFor(0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
}

int SpinningMain() { SpinForEver(); }

int StarvedMain() {
  StarvedPastTheSpan();
  return 0;
}

int JoiningAStarvedWorker() {
  NamedThread("worker", StarvedPastTheSpan).join();
  return 0;
}

int WaitingForAStarvedChild() {
  const pid_t child = fork();
  if (child == 0) {
    StarvedPastTheSpan();
    _exit(0);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

// The child's own time since its start, told plainly: the time by the clock
// less all its threads' and the waiting thread's waits for a CPU since then,
// which is never more than the wait's own count of it.
class PlainOwnTime {
 public:
  PlainOwnTime() : waiterBefore_(ReadTimes(getpid(), waiter_).waited) {}
  double Seconds(pid_t child) const {
    long long waited = ReadTimes(getpid(), waiter_).waited - waiterBefore_;
    for (pid_t tid : ThreadsOf(child)) waited += ReadTimes(child, tid).waited;
    return std::chrono::duration<double>(Clock::now() - start_).count() - waited / 1e9;
  }

 private:
  const pid_t waiter_ = static_cast<pid_t>(syscall(SYS_gettid));
  const long long waiterBefore_;
  const Clock::time_point start_ = Clock::now();
};

struct Case {
  const char* what;
  int (*body)();
  bool givesUp;
};

// Runs `c` in a child waited for with a span of `spanSeconds`; when it is to
// give up, the child's own time past `mostSeconds` stops the wait as overrun.
void Check(const Case& c, int spanSeconds, double mostSeconds) {
  SCOPED_TRACE(c.what);
  const PlainOwnTime own;
  const pid_t child = fork();
  if (child == 0) _exit(c.body());
  ASSERT_GT(child, 0);
  ProgressWait wait(c.what, {child}, spanSeconds);
  int status = 0;
  bool overran = false;
  const bool ended = wait.Until([&](int) {
    overran = c.givesUp && own.Seconds(child) > mostSeconds;
    return overran || waitpid(child, &status, WNOHANG) == child;
  });
  if (!ended || overran) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  EXPECT_FALSE(overran) << "still waiting when its child had had " << mostSeconds << " s of its own time";
  EXPECT_EQ(!ended, c.givesUp) << wait.Failure();
  if (!c.givesUp) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return;
  }
  if (ended) return;
  // What it waited for, the process and its threads, and its own time.
  const std::string& failure = wait.Failure();
  EXPECT_EQ(failure.rfind(std::string(c.what) + " never came: ", 0), 0u) << failure;
  EXPECT_NE(failure.find("(" + std::to_string(child) + ") ["), std::string::npos) << failure;
  EXPECT_NE(failure.find(" of their own time for it ("), std::string::npos) << failure;
}

TEST(ProgressWait, GivesUpOnAChildThatDoesNotGetThereAndWaitsForOneHeldBack) {
  const Case cases[] = {
      {"a main thread blocked while another thread spins", BlockedWhileASpinnerRuns, true},
      {"a main thread napping in a loop", NappingMain, true},
      {"a main thread spinning", SpinningMain, true},
      {"a main thread starved of the CPU", StarvedMain, false},
      {"a main thread joining a starved thread", JoiningAStarvedWorker, false},
      {"a main thread waiting for a starved process it started", WaitingForAStarvedChild, false},
  };
  const Hog hog;  // what starves a thread
  for (const Case& c : cases) Check(c, kSpanSeconds, 3 * kSpanSeconds);
}

// Every wait that names no span of its own: a default raised past a minute
// and a half fails here, since a test with a fault in what it waits for must
// fail within minutes.
TEST(ProgressWait, TheDefaultSpanGivesUpOnAnIdlingChildWithinMinutes) {
  Check({"an idling child, with the default span", NappingMain, true}, ProgressWait::kSpanSeconds, 90);
}

}  // namespace
