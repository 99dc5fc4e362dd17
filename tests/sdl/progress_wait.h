// A wait for what a process of the test's is to do (show a window, answer,
// end), for as long as the processes it watches make progress, as the
// scheduler counts it: their CPU time. A busy machine makes the wait longer,
// never a failure. It gives up once they have gained no CPU time for
// kIdleSeconds (stopped, or stuck in a wait of their own), or have had
// kBusySeconds of it without what was waited for (spinning).
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

class ProgressWait {
 public:
  static constexpr int kIdleSeconds = 30;
  static constexpr int kBusySeconds = 30;

  // `what`: what is waited for, as the failure names it; `watched`: the
  // processes whose CPU time (their reaped children's with it) is progress
  // toward it.
  ProgressWait(std::string what, std::vector<pid_t> watched);

  // Asks `came` until it says yes (true), giving it the milliseconds it may
  // block for its answer each time (a poll's timeout). False when the wait
  // gave up.
  bool Until(const std::function<bool(int ms)>& came);
  // Waits for `child` to end, doing `meanwhile` as Until asks `came` (reading
  // its pipes, which it must not find full); SIGKILL ends it when the wait
  // gives up. Its status as waitpid gives it.
  int Reap(pid_t child, const std::function<void(int ms)>& meanwhile = nullptr);
  // Why the last wait gave up, "<what> never came: ..."; empty when it did not.
  const std::string& Failure() const { return failure_; }

 private:
  std::string what_;
  std::vector<pid_t> watched_;
  std::string failure_;
};
