// A wait for what a process of the test's is to do (show a window, answer,
// end). It gives up once the processes it watches have had a span of their
// own time without it: the time by the clock, less the time the scheduler held
// them back. In each look that is the longest any of their threads spent
// runnable but waiting for a CPU, as the kernel counts it: a thread of the
// processes watched, of the processes they started, or the thread that waits.
// So a busy machine lengthens a wait by the time it held them back, never
// fails it; and their own sleeping, polling and spinning count against it: a
// program that runs its loop without getting there is given up on as surely
// as one that hangs.
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

class ProgressWait {
 public:
  // The longest step a test waits for, alone under the sanitizers, takes
  // some 6 s of its processes' own time (the first of a run of message boxes
  // on a starved X server: the program's start, its window and the box's
  // font); ten times that. A step that takes longer names its own span, with
  // its reason.
  static constexpr int kSpanSeconds = 60;

  // `what`: what is waited for, as the failure names it; `watched`: the
  // processes, with those they start, whose own time it is (a child of the
  // test's, and the X server and window manager it draws on).
  ProgressWait(std::string what, std::vector<pid_t> watched, int spanSeconds = kSpanSeconds);

  // Asks `came` until it says yes (true), giving it the milliseconds it may
  // block for its answer each time (a poll's timeout). False when the wait
  // gave up. The calling thread is held back with the watched.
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
  int spanSeconds_;
  std::string failure_;
};
