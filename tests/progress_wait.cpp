#include "tests/progress_wait.h"

#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>
#include <utility>

#include "tests/task_stat.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often the own time is looked at; a `came` that answers at once is
// asked again after this.
constexpr int kStepMs = 100;

// The watched processes' own time since the first look.
class OwnTime {
 public:
  OwnTime(const std::vector<pid_t>& watched, pid_t waiter) : watched_(watched), waiter_(waiter) { Look(); }

  // Looks again: the longest any thread was held back since the last look.
  void Look() {
    const Clock::time_point now = Clock::now();
    const long long sinceLast = std::chrono::nanoseconds(now - lastLook_).count();
    std::map<pid_t, Seen> seen;
    long long most = 0;
    auto count = [&](pid_t pid, pid_t tid) {
      const TaskTimes times = ReadTimes(pid, tid);
      if (!times.state || seen.count(tid)) return;
      Seen& s = seen[tid];
      s = {times.ran, times.waited, 0};
      const auto last = seen_.find(tid);
      long long held = 0;
      if (last == seen_.end()) {
        held = first_ ? 0 : times.waited;  // started since: its waits were all in the wait
      } else if (times.waited > last->second.waited) {
        held = std::max(0LL, times.waited - last->second.waited - last->second.pending);
      } else if (times.state == 'R' && times.ran == last->second.ran) {
        // Waiting for a CPU still: counted as it goes, and not again once
        // the kernel adds it.
        s.pending = last->second.pending + sinceLast;
        held = sinceLast;
      }
      most = std::max(most, held);
    };
    for (pid_t pid : Trees())
      for (pid_t tid : ThreadsOf(pid)) count(pid, tid);
    count(getpid(), waiter_);
    heldBack_ += std::chrono::nanoseconds(most);
    seen_ = std::move(seen);
    lastLook_ = now;
    first_ = false;
  }

  Clock::duration Own() const { return Clock::now() - start_ - heldBack_; }

  std::string Described() const {
    auto seconds = [](Clock::duration d) {
      char said[32];
      std::snprintf(said, sizeof said, "%.1f s", std::chrono::duration<double>(d).count());
      return std::string(said);
    };
    std::string said;
    for (pid_t pid : Trees()) said += (said.empty() ? "" : ", ") + ::Described(pid);
    return said + "; they had " + seconds(Own()) + " of their own time for it (" + seconds(Clock::now() - start_) +
           " by the clock, less " + seconds(heldBack_) + " waiting for a CPU)";
  }

 private:
  // The watched processes and their descendants.
  std::vector<pid_t> Trees() const {
    std::vector<pid_t> all;
    for (pid_t root : watched_) {
      for (pid_t pid : TreeOf(root))
        if (std::find(all.begin(), all.end(), pid) == all.end()) all.push_back(pid);
    }
    return all;
  }

  // What a look saw of a thread, in nanoseconds.
  struct Seen {
    long long ran;
    long long waited;   // as the kernel has added it
    long long pending;  // runnable since, never running: a wait it has yet to add
  };

  const std::vector<pid_t>& watched_;
  const pid_t waiter_;
  const Clock::time_point start_ = Clock::now();
  Clock::time_point lastLook_ = start_;
  Clock::duration heldBack_{};
  std::map<pid_t, Seen> seen_;  // by thread id
  bool first_ = true;
};

}  // namespace

ProgressWait::ProgressWait(std::string what, std::vector<pid_t> watched, int spanSeconds)
    : what_(std::move(what)), watched_(std::move(watched)), spanSeconds_(spanSeconds) {}

bool ProgressWait::Until(const std::function<bool(int ms)>& came) {
  failure_.clear();
  OwnTime own(watched_, static_cast<pid_t>(syscall(SYS_gettid)));
  for (;;) {
    const Clock::time_point start = Clock::now();
    if (came(kStepMs)) return true;
    std::this_thread::sleep_until(start + std::chrono::milliseconds(kStepMs));
    own.Look();
    if (own.Own() < std::chrono::seconds(spanSeconds_)) continue;
    failure_ = what_ + " never came: " + own.Described();
    return false;
  }
}

int ProgressWait::Reap(pid_t child, const std::function<void(int ms)>& meanwhile) {
  int status = 0;
  const bool ended = Until([&](int ms) {
    if (meanwhile) meanwhile(ms);
    return waitpid(child, &status, WNOHANG) == child;
  });
  if (!ended) {
    // What it started too: a command a shell runs would live on.
    for (pid_t pid : TreeOf(child)) kill(pid, SIGKILL);
    waitpid(child, &status, 0);
  }
  return status;
}
