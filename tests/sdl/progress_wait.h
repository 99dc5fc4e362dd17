// A wait for what a process of the test's is to do (show a window, answer,
// end), for as long as the processes it watches make progress toward it, as
// the scheduler tells it. A busy machine makes the wait longer, never a
// failure.
//
// Progress is judged by the thread that must act: a watched process's main
// thread, and those of the processes it started (a shell's command, a
// library's helper), its descendants. Such a thread progresses while it gains
// CPU time or is runnable (a thread waiting for a CPU is slowed, not idle).
// While it waits blocked, another thread of its process that runs or could
// run holds the wait (it may be working for it: a file read on a thread of
// its own), until those threads have had the helpers' span of CPU time; past
// that they are taken for a loop of their own and no longer count. An audio
// thread mixing on in short bursts, seldom seen running, holds it hardly at
// all. The wait gives up once no watched process has progressed for the idle
// span (stopped, or stuck in a wait of its own), or their main threads have
// had the busy span of CPU time without what was waited for (spinning).
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

class ProgressWait {
 public:
  struct Spans {
    // Rounds of the wait's look (at least this long by the clock) in which no
    // thread that must act ran, could run or gained CPU time, and none held
    // the wait.
    int idleSeconds = 30;
    // The main threads' CPU time over the whole wait.
    int busySeconds = 30;
    // A process's other threads' CPU time, while its main thread waits, for
    // which they may hold the wait.
    int helperSeconds = 2;
  };

  // `what`: what is waited for, as the failure names it; `watched`: the
  // processes whose progress (their descendants' with it) is progress toward
  // it.
  ProgressWait(std::string what, std::vector<pid_t> watched);
  ProgressWait(std::string what, std::vector<pid_t> watched, Spans spans);

  // Processes the test itself calls on while it waits (its X server, read for
  // a window's picture or the pointer): their CPU time is then partly the
  // test's, so only their main thread's being runnable is progress, looked at
  // once the test's call has been answered.
  void AlsoAsked(std::vector<pid_t> asked);

  // Asks `came` until it says yes (true), giving it the milliseconds it may
  // block for its answer each time (a poll's timeout). False when the wait
  // gave up.
  bool Until(const std::function<bool(int ms)>& came);
  // Waits for `child` to end, doing `meanwhile` as Until asks `came` (reading
  // its pipes, which it must not find full); SIGKILL ends it, and the
  // processes it started, when the wait gives up. Its status as waitpid gives
  // it.
  int Reap(pid_t child, const std::function<void(int ms)>& meanwhile = nullptr);
  // Why the last wait gave up, "<what> never came: ...", naming the processes
  // and their threads; empty when it did not.
  const std::string& Failure() const { return failure_; }

 private:
  std::string what_;
  std::vector<pid_t> watched_;
  std::vector<pid_t> asked_;
  Spans spans_;
  std::string failure_;
};
